#!/bin/sh
# Cases of the system check of tools/check-layers, one planted file in an
# empty tree each: a system header or call outside platform/posix/ and
# platform/windows/ fails and is named; the same in a system folder or in a
# unit test, or a name only in a comment, a string or a member call, passes.
#   tests/check_layers_cases.sh PATH-OF-CHECK-LAYERS
check=$1
failed=0

# expected (fail or pass), planted file, its text
try() {
  dir=$(mktemp -d)
  mkdir -p "$dir/$(dirname "$2")"
  printf '%s\n' "$3" >"$dir/$2"
  if "$check" "$dir" 2>"$dir/errors"; then got=pass; else got=fail; fi
  if [ "$got" != "$1" ]; then
    echo "$2: expected $1, got $got: $3" >&2
    cat "$dir/errors" >&2
    failed=1
  elif [ "$got" = fail ] && ! grep -q "^$2:1: " "$dir/errors"; then
    echo "$2: failed without naming the file and line" >&2
    failed=1
  fi
  rm -rf "$dir"
}

try fail console/x.cc '#include <unistd.h>'
try fail platform/x.h '#include <Windows.h>'
try fail platform/testing/x.cc '#include <sys/wait.h>'
try fail reports/x.cc 'int F(const char* a) { return strcasecmp(a, "b"); }'
try fail gedcom/x.cc 'void F(time_t t, struct tm* m) { ::gmtime_r(&t, m); }'
try fail photo_viewer/x_test_support.cc 'int F() { return isatty(0); }'
try pass platform/posix/x.cc '#include <unistd.h>
int F() { return isatty(0) + strcasecmp("a", "b"); }'
try pass platform/windows/x.cc '#include <windows.h>'
try pass shell/x_test.cc '#include <unistd.h>'
try pass reports/x.cc '// unlike strcasecmp(a, b), this folds A-Z only
const char* Text = "isatty(0)";
int F(T& t, T* p) { return t.fileno() + p->isatty(1); }'
exit $failed
