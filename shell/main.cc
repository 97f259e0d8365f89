// Placeholder until the Linux platform layer lands.
int main() { return 0; }
