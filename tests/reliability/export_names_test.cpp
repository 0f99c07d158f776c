// Names that would break the generated source: a language's own words, comment marks in a
// comment, names at the length limit, and the HD44780 set-up loop over many characters.

#include "../cli/cli_runner.h"

#include "export/export_language.h"

#include <gtest/gtest.h>

using namespace dwtest;

namespace {

// One export that must be refused because of a name in its arguments.
struct TKeywordCase {
    // Has to start with "--target" and its value, as the trace below takes the target from
    // args[1].
    std::vector<std::string> args; // after "export PROJECT"
    // Not always as typed: the proton target gets "print" and reports "PRINT".
    std::string word;              // as the message shows it
    const char* language;
};

} // namespace

TEST(ExportNames, LanguageKeywordsAreRefusedForEverySourceTarget) {
    TempDir t;
    const std::string glcd = t / "g.lcd", lcd = t / "h.lcd";
    ASSERT_EQ(RunCli({"new", "-o", glcd, "--height", "8", "--from", "65", "--to", "70"}).exitCode, 0);
    ASSERT_EQ(RunCli({"new", "-o", lcd, "--hd44780"}).exitCode, 0);
    // A keyword is refused as a module name too; those cases pass the harmless name "x", so that
    // the module alone can be at fault. "Begin", "Dim" and "Next" show that Pascal and Basic words
    // are caught in mixed case. The swordfish, proton and gfx cases give no language, yet the
    // message must name one.
    const std::vector<TKeywordCase> cases = {
        {{"--target", "glcd", "--lang", "c", "--name", "int"}, "int", "C"},
        {{"--target", "quilvex", "--lang", "c", "--name", "return"}, "return", "C"},
        {{"--target", "tft", "--lang", "c", "--name", "class"}, "class", "C"},
        {{"--target", "glcd", "--lang", "pascal", "--name", "Begin"}, "Begin", "Pascal"},
        {{"--target", "tft", "--lang", "pascal", "--name", "array"}, "array", "Pascal"},
        {{"--target", "quilvex", "--lang", "pascal", "--name", "x", "--module", "begin"}, "begin", "Pascal"},
        {{"--target", "glcd", "--lang", "basic", "--name", "Dim"}, "Dim", "Basic"},
        {{"--target", "tft", "--lang", "basic", "--name", "x", "--module", "end"}, "end", "Basic"},
        {{"--target", "swordfish", "--name", "sub"}, "sub", "Basic"},
        {{"--target", "swordfish", "--name", "x", "--module", "Next"}, "Next", "Basic"},
        {{"--target", "proton", "--name", "print"}, "PRINT", "Basic"},
        {{"--target", "gfx", "--name", "namespace"}, "namespace", "C"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"export", glcd};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(c.args[1] + " " + c.word);
        const CliResult r = RunCliArgs(args);
        EXPECT_EQ(r.exitCode, 1);
        // The whole error output is compared, so a second message would fail as well.
        EXPECT_EQ(r.err, std::string("dotwright-cli: The name '") + c.word + "' is a " + c.language +
                             " keyword; choose another.\n");
        // The refusal has to come before any source text is printed.
        EXPECT_EQ(r.out, "");
    }
    // "const" is reserved in all three languages, so one name serves for each of them.
    for (const char* lang : {"c", "pascal", "basic"}) {
        const CliResult r = RunCli({"export", lcd, "--target", "hd44780", "--lang", lang, "--name", "const"});
        EXPECT_EQ(r.exitCode, 1) << lang;
        EXPECT_NE(r.err.find("is a"), std::string::npos) << r.err;
    }
    // Words of one language are names in another.
    EXPECT_EQ(RunCli({"export", glcd, "--target", "glcd", "--lang", "c", "--name", "begin"}).exitCode, 0);
    EXPECT_EQ(RunCli({"export", glcd, "--target", "glcd", "--lang", "pascal", "--name", "int"}).exitCode, 0);
    // Case counts in C, where "Int" is an ordinary name, but not in Pascal.
    EXPECT_FALSE(dw::IsReservedWord(dw::lngC, "Int"));
    EXPECT_TRUE(dw::IsReservedWord(dw::lngPascal, "IMPLEMENTATION"));
}

TEST(ExportNames, CommentMarksInANameStayInsideTheComment) {
    TempDir t;
    const std::string project = t / "k.lcd";
    ASSERT_EQ(RunCli({"new", "-o", project, "--name", "a/*b?\?/c*/d"}).exitCode, 0);
    for (const char* target : {"u8g2", "lvgl"}) {
        SCOPED_TRACE(target);
        const CliResult r = RunCli({"export", project, "--target", target});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // A space goes into each pair that could open or close a comment, and before the slash of
        // the trigraph.
        EXPECT_NE(r.out.find("a/ *b?? /c* /d"), std::string::npos);
        EXPECT_EQ(r.out.find("?\?/"), std::string::npos);
        // Every comment opened ends where it was meant to: no second opener before its end.
        for (std::size_t at = r.out.find("/*"); at != std::string::npos; at = r.out.find("/*", at + 2)) {
            const std::size_t end = r.out.find("*/", at + 2);
            ASSERT_NE(end, std::string::npos);
            EXPECT_EQ(r.out.substr(at + 2, end - at - 2).find("/*"), std::string::npos);
        }
    }
}

TEST(ExportNames, NamesAtTheLengthLimit) {
    TempDir t;
    const std::string project = t / "l.lcd";
    // 255 characters is the longest name an export allows, so anything added to it would go over.
    ASSERT_EQ(RunCli({"new", "-o", project, "--height", "8", "--name", std::string(255, 'x')}).exitCode, 0);
    // The proposal adds the size or a prefix to the name: it is cut to fit.
    for (const char* target : {"glcd", "tft", "proton", "gfx", "u8g2", "lvgl"}) {
        // No --name is passed, which makes the export propose one from the project's name.
        const CliResult r = RunCli({"export", project, "--target", target});
        EXPECT_EQ(r.exitCode, 0) << target << ": " << r.err;
    }
    // A BDF font's name is limited as every other name is.
    const CliResult bdf = RunCli({"export", project, "--target", "bdf", "--name", std::string(256, 'y')});
    // One character over the limit is refused, not cut, because this name was given and not
    // proposed.
    EXPECT_EQ(bdf.exitCode, 1);
    EXPECT_EQ(bdf.err, "dotwright-cli: The font name is 256 characters long; an export allows at most 255\n");
}

TEST(ExportNames, TheHD44780SetUpLoopCountsPastItsBound) {
    TempDir t;
    const std::string project = t / "h.lcd";
    // The project reaches code 40, so each --to below picks a part of it or, with 40, the whole.
    ASSERT_EQ(RunCli({"new", "-o", project, "--hd44780", "--to", "40"}).exitCode, 0);
    // The last code to export and the declaration expected for the loop's counter. Each character
    // takes 8 bytes, so codes 0 to 15 give a bound of 16 * 8 - 1 = 127, and one more character
    // gives 135, which needs the wider type.
    struct TCase {
        const char* lang;
        const char* to;
        const char* counter;
    };
    // Up to 16 characters the bound (127) fits a char, up to 32 (255) a Byte.
    for (const TCase& c : {TCase{"c", "15", "  char i;"}, TCase{"c", "16", "  unsigned int i;"},
                           TCase{"basic", "31", "  Dim i as Byte"}, TCase{"basic", "32", "  Dim i as Word"},
                           TCase{"pascal", "31", "Var i : Byte;"}, TCase{"pascal", "40", "Var i : Word;"}}) {
        SCOPED_TRACE(std::string(c.lang) + " to " + c.to);
        const CliResult r = RunCli({"export", project, "--target", "hd44780", "--lang", c.lang, "--to", c.to,
                                    "--name", "cg", "--init-routine"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // The two leading spaces matter in C: "unsigned char i;" has just one before "char" and
        // would not match. The line end makes sure that nothing follows the declaration.
        EXPECT_NE(r.out.find(std::string(c.counter) + "\r\n"), std::string::npos);
    }
}
