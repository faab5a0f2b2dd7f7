// The German error texts and the full-stop rule of the error report.
#include <gtest/gtest.h>

#include "core/Errors.h"

namespace gangflur {
namespace {

TEST(Errors, MessagesCarryTheirGermanText) {
    EXPECT_STREQ(ERangeError().what(), "Fehler bei Bereichsprüfung");
    EXPECT_STREQ(EIntOverflow().what(), "Integerüberlauf");
    EXPECT_STREQ(EDivByZero().what(), "Division durch Null");
    EXPECT_STREQ(EStackOverflow().what(), "Stack-Überlauf");
    // The refused text goes into the message unchanged, leading space included.
    EXPECT_STREQ(EConvertError(" 12x").what(), "' 12x' ist kein gültiger Integerwert");
    EXPECT_STREQ(EListError(2).what(), "Der Index der Liste überschreitet das Maximum (2)");
    EXPECT_STREQ(EFOpenError("a.txt").what(), "Datei a.txt kann nicht geöffnet werden");
    EXPECT_STREQ(EFCreateError("/x/a").what(), "Datei /x/a kann nicht erstellt werden");
}

struct TFullStopCase {
    const char* message;
    const char* reported;
};

void PrintTo(const TFullStopCase& c, std::ostream* out) {
    *out << '"' << c.message << '"';
}

class FullStopRule : public ::testing::TestWithParam<TFullStopCase> {};

// The last character decides by its code: above '.' (46) a full stop is added, otherwise the text
// stays. So '/' (47) and '0' (48) get one, while '-' (45), ',' (44), ')' (41) and '!' (33) do not.
TEST_P(FullStopRule, AddsAFullStopOnlyAfterCharactersBeyondIt) {
    EXPECT_EQ(ErrorReportText(GetParam().message), GetParam().reported);
}

// The "ä" case ends in the UTF-8 byte 164, which has to be compared as unsigned; as a signed char
// it would be -92 and get no full stop. The empty text has no last character and comes back empty.
INSTANTIATE_TEST_SUITE_P(
    LastCharacters, FullStopRule,
    ::testing::Values(TFullStopCase{"Integerüberlauf", "Integerüberlauf."},
                      TFullStopCase{"Der Index (2)", "Der Index (2)"},
                      TFullStopCase{"Ziel nicht erreicht!", "Ziel nicht erreicht!"},
                      TFullStopCase{"Schon da.", "Schon da."}, TFullStopCase{"a-", "a-"},
                      TFullStopCase{"a,", "a,"}, TFullStopCase{"a ", "a "},
                      TFullStopCase{"a/", "a/."}, TFullStopCase{"a0", "a0."},
                      TFullStopCase{"Größe ä", "Größe ä."}, TFullStopCase{"", ""}));

} // namespace
} // namespace gangflur
