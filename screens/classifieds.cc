// The classifieds screen of the start-up instructions: two advertisements,
// invented, with a rule between them.
#include "screens/info_screens.h"
#include "screens/screen_page.h"

namespace wirlo {

namespace {

// Rows 13 and 15 have no entry, which leaves a blank row on each side of the rule. The rule is one
// string: adjacent literals are joined, three of 22 characters and one of 11, making 77. Starting
// in column 2 it ends in column 78. The byte \xC4 is the horizontal line of code page 437.
const ScreenLine Classified_Lines[] = {
    {5, "FAMILY PHOTO SCANNING. Send us your old prints, tintypes and postcards and"},
    {6, "we return them with crisp GIF or BMP files ready to link to your RINs and"},
    {7, "MRINs. Up to 20 photos on one diskette: $15.00; each further photo 50 cents."},
    {8, "Prints are handled by hand and sent back by insured mail. Allow three weeks."},
    {9, "Write for a free price sheet:"},
    {10, "    Kestrel Lane Imaging, P.O. Box 4417, Millbrook Falls, XY 00123."},
    {11, "Mention this screen and the first five photos of your order are scanned at"},
    {12, "no charge."},
    {14,
     "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
     "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
     "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"
     "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4"},
    {16, "PEDIGREE WALL CHARTS. Five generations on one sheet of heavy cream paper,"},
    {17, "24 by 36 inches, lettered from your own printout. Chart with names only:"},
    {18, "$22.50; with dates and places: $29.95; framed in oak: $64.00. Add $4.00 for"},
    {19, "postage and packing. A sample chart is yours for one dollar, refunded with"},
    {20, "your first order. Send your order or questions to:"},
    {21, "    Heirloom Hollow Charts, 88 Quarry Road, Suite 3, Tamsworth, ZQ 00987."},
    {22, "Please allow four to six weeks for delivery. Satisfaction guaranteed or"},
    {23, "your money back."},
};

}  // namespace

// The count is taken from the array and includes the rule as a single entry, however many literals
// it is split into. The page only points at the table, which is static and so outlives the call.
void Show_Classifieds(Console& console) {
  Show_Screen_Page(console, {"Classifieds", Classified_Lines,
                             sizeof Classified_Lines / sizeof Classified_Lines[0]});
}

}  // namespace wirlo
