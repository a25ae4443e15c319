/*
 * Pins down the script language from the bottom up: first how a line splits into tokens, then how
 * control and property references and integers are read, then whole commands, and finally complete
 * scripts with their line numbers. Most tests are tables of input and expected result, and each
 * table loop prints the offending input on failure. Tokenizer, command and script tests resolve
 * variables through one fixed lookup, so their results do not depend on the process environment.
 * Accepted lines mostly go through two helpers that report a parse error and hand back an empty
 * value, while refused lines call the parser directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "zekscript/reference.h"
#include "zekscript/script.h"
#include "zekscript/token.h"

namespace zek::script {
namespace {

// The lambda captures the map by value, so the returned lookup stays usable after the argument is
// gone. A missing name gives nullopt, which keeps "not set" apart from "set to an empty text".
VariableLookup variables(std::map<std::string, std::string> values) {
    return [values](const std::string& name) -> std::optional<std::string> {
        auto it = values.find(name);
        if (it == values.end()) {
            return std::nullopt;
        }
        return it->second;
    };
}

// Shared by the tests below. WIDE holds é as the two UTF-8 bytes C3 A9, so its expansion also
// exercises the conversion to a single byte. UNSET must stay out of this map, because the refusal
// cases rely on it being unknown.
const VariableLookup kVariables =
    variables({{"FIXTURE", "/tmp/fx"}, {"WIDE", "caf\xC3\xA9"}, {"EMPTY", ""}});

// Keeps only the text of each token and drops the quoted flag, so no test built on this helper
// notices a change to that flag. A tokenizer error is recorded as a failure, but the caller
// carries on with an empty vector.
std::vector<std::string> texts(std::string_view line) {
    auto tokens = tokenize(line, kVariables);
    EXPECT_TRUE(tokens.ok()) << line << ": " << (tokens ? "" : tokens.error().message);
    std::vector<std::string> out;
    if (tokens) {
        for (const Token& token : *tokens) {
            out.push_back(token.text);
        }
    }
    return out;
}

using Texts = std::vector<std::string>;

// Runs of blanks, including those at either end, produce no tokens, whereas a quoted pair with
// nothing between the quotes still counts as an argument.
TEST(Tokenizer, SplitsWordsAndQuotedStringsAtBlanks) {
    struct Case {
        const char* line;
        Texts expected;
    };
    const Case cases[] = {
        {"click Form2.Command1", {"click", "Form2.Command1"}},
        {"  \tclick\t\tForm2.Command1  ", {"click", "Form2.Command1"}},
        {"expect Form2.Label1.Caption \"\"", {"expect", "Form2.Label1.Caption", ""}},
        {"type ZEKForm.Text1 \"two words\"", {"type", "ZEKForm.Text1", "two words"}},
        // Words take backslashes and # literally: Windows paths and MUSIC# folders.
        {"expect-file Savedata\\Default1.msn exists",
         {"expect-file", "Savedata\\Default1.msn", "exists"}},
        {"expect-file MUSIC#1 exists", {"expect-file", "MUSIC#1", "exists"}},
        {"x \"a\" \"b\"", {"x", "a", "b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(texts(c.line), c.expected) << c.line;
    }
}

TEST(Tokenizer, QuotedStringsKnowTheirEscapes) {
    struct Case {
        const char* line;
        std::string expected;
    };
    // Raw literals hand the backslashes to the tokenizer untouched, so the escapes on the left are
    // decoded by the code under test and those on the right by the compiler. The case with \x00
    // needs the explicit length 3, since building the string from a plain literal would stop at
    // the zero byte.
    const Case cases[] = {
        {R"("None\r\n")", "None\r\n"},
        {R"("a\tb")", "a\tb"},
        {R"("back\\slash")", "back\\slash"},
        {R"("say \"hi\"")", "say \"hi\""},
        {R"("\x00\x7f\xFF")", std::string("\x00\x7F\xFF", 3)},
        // \xHH is the byte itself, never re-encoded as text.
        {R"("\xE9")", "\xE9"},
        {R"("\x80")", "\x80"},
    };
    for (const Case& c : cases) {
        const Texts got = texts(c.line);
        // Has to be fatal: after a tokenizer error the vector is empty and got[0] would read past
        // its end.
        ASSERT_EQ(got.size(), 1u) << c.line;
        EXPECT_EQ(got[0], c.expected) << c.line;
    }
}

TEST(Tokenizer, LiteralTextBecomesAnsiBytes) {
    // UTF-8 in the script is the program's Windows-1252: é is one byte E9, € is 80.
    EXPECT_EQ(texts("\"caf\xC3\xA9\""), Texts{"caf\xE9"});
    // The literals are split before the 5 because a C++ hex escape takes every hex digit that
    // follows: "\xAC5" would be one oversized escape instead of the byte AC and the digit 5. The
    // same goes for "\x80" here and for the A after "\xE9" below.
    EXPECT_EQ(texts("\xE2\x82\xAC"
                    "5"),
              Texts{"\x80"
                    "5"});
    // Escapes and literal text mix without disturbing a multi-byte character.
    EXPECT_EQ(texts("\"\xC3\xA9\\x41\xC3\xA9\""), Texts{"\xE9"
                                                        "A\xE9"});
    // A character Windows-1252 lacks becomes '?', as the program would store it.
    EXPECT_EQ(texts("\"\xE4\xB8\xAD\""), Texts{"?"});
}

TEST(Tokenizer, VariablesExpandInWordsAndQuotedStrings) {
    struct Case {
        const char* line;
        Texts expected;
    };
    // Here the compiler removes one level of backslashes first. In the third case the tokenizer
    // therefore sees $FIXTURE\\ZEK\r\n inside the quotes, and turns it into /tmp/fx, one
    // backslash, ZEK, CR and LF. The braces in ${FIXTURE}EAW are needed because $FIXTUREEAW would
    // read as one longer name.
    const Case cases[] = {
        {"cd $FIXTURE/EAW", {"cd", "/tmp/fx/EAW"}},
        {"cd ${FIXTURE}EAW", {"cd", "/tmp/fxEAW"}},
        {"x \"$FIXTURE\\\\ZEK\\r\\n\"", {"x", "/tmp/fx\\ZEK\r\n"}},
        {"x $$FIXTURE", {"x", "$FIXTURE"}},
        {"x \"costs $$5\"", {"x", "costs $5"}},
        {"x a$EMPTY.b", {"x", "a.b"}},
        // The variable ends where a name cannot go on.
        {"x $FIXTURE.txt", {"x", "/tmp/fx.txt"}},
        // Values are UTF-8 like the script and become ANSI too.
        {"x $WIDE", {"x", "caf\xE9"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(texts(c.line), c.expected) << c.line;
    }
}

TEST(Tokenizer, RefusesMalformedLinesWithAReason) {
    struct Case {
        const char* line;
        const char* reasonHas;
    };
    // Each reason is only a fragment of the message, so the wording around it may change freely,
    // but changing the fragment itself breaks the case.
    const Case cases[] = {
        {"x \"open", "no closing quote"},
        {"x \"ends with \\", "backslash ends the quoted text"},
        {"x \"bad \\q\"", "unknown escape \\q"},
        {"x \"\\x4\"", "two hex digits"},
        {"x \"\\xG0\"", "two hex digits"},
        {"x ab\"cd\"", "quote inside a word"},
        {"x \"ab\"cd", "followed by a blank"},
        {"x $UNSET", "UNSET is not set"},
        {"x \"$UNSET\"", "UNSET is not set"},
        {"x $", "variable name"},
        {"x $1", "variable name"},
        {"x ${FIXTURE", "no closing }"},
        {"x ${}", "no variable name"},
    };
    for (const Case& c : cases) {
        auto tokens = tokenize(c.line, kVariables);
        // Stops the test before error() is read from a result that succeeded.
        ASSERT_FALSE(tokens.ok()) << c.line;
        EXPECT_NE(tokens.error().message.find(c.reasonHas), std::string::npos)
            << c.line << ": " << tokens.error().message;
    }
}

// reference() leaves out the form and gives the control with its index, if any, while text() gives
// back the full spelling. The index is optional, so a plain control differs from element 0 of an
// array, and it may be negative.
TEST(References, ControlsWithAndWithoutIndex) {
    auto plain = parseControlRef("Form2.Command1");
    ASSERT_TRUE(plain.ok());
    EXPECT_EQ(plain->form, "Form2");
    EXPECT_EQ(plain->control, "Command1");
    EXPECT_FALSE(plain->index.has_value());
    EXPECT_EQ(plain->reference(), "Command1");

    auto member = parseControlRef("ZEKForm.Option13(4)");
    ASSERT_TRUE(member.ok());
    EXPECT_EQ(member->reference(), "Option13(4)");
    EXPECT_EQ(member->text(), "ZEKForm.Option13(4)");

    auto negative = parseControlRef("F.Arr(-1)");
    ASSERT_TRUE(negative.ok());
    EXPECT_EQ(*negative->index, -1);
}

// The number of dotted parts decides the meaning: with three, the middle one is the control; with
// two, the property belongs to the window itself and control stays empty.
TEST(References, PropertiesOfControlsAndWindows) {
    auto caption = parsePropertyRef("Form2.Label1.Caption");
    ASSERT_TRUE(caption.ok());
    EXPECT_EQ(caption->form, "Form2");
    ASSERT_TRUE(caption->control.has_value());
    EXPECT_EQ(caption->control->reference(), "Label1");
    EXPECT_EQ(caption->name, "Caption");
    EXPECT_TRUE(caption->args.empty());

    // Two kinds of parentheses meet here: (2) is the control's index and (1,-3) are the property's
    // arguments. text() must rebuild both exactly.
    auto cell = parsePropertyRef("ZEKForm.Grid1(2).TextMatrix(1,-3)");
    ASSERT_TRUE(cell.ok());
    EXPECT_EQ(cell->control->reference(), "Grid1(2)");
    EXPECT_EQ(cell->name, "TextMatrix");
    ASSERT_EQ(cell->args.size(), 2u);
    EXPECT_EQ(cell->args[0].asLong(), 1);
    EXPECT_EQ(cell->args[1].asLong(), -3);
    EXPECT_EQ(cell->text(), "ZEKForm.Grid1(2).TextMatrix(1,-3)");

    auto own = parsePropertyRef("Form2.Visible");
    ASSERT_TRUE(own.ok());
    EXPECT_FALSE(own->control.has_value());
    EXPECT_EQ(own->name, "Visible");
    EXPECT_EQ(own->text(), "Form2.Visible");
}

TEST(References, RefuseWhatNamesNoControlOrProperty) {
    // An index is one integer, stands on the control and not on the form, and ends the reference,
    // so Cmd(1)x is refused.
    const char* controls[] = {"Form2",        "Form2.",         ".Command1",     "Form2.Cmd.X",
                              "Form2(1).Cmd", "Form2.Cmd(1,2)", "Form2.Cmd()",   "Form2.Cmd(x)",
                              "Form2.Cmd(1",  "Form2.1Cmd",     "Form2.Cmd(1)x", "Form2.Cmd-1"};
    for (const char* text : controls) {
        EXPECT_FALSE(parseControlRef(text).ok()) << text;
    }
    // A window property takes no arguments here, and argument lists allow neither an empty entry
    // nor a blank.
    const char* properties[] = {
        "Form2",        "Form2.Visible(1)", "Form2(0).Visible", "A.B.C.D",
        "F.C.List(1,)", "F.C.List( 1)",     "F.C(1,2).Caption", "F..Caption"};
    for (const char* text : properties) {
        EXPECT_FALSE(parsePropertyRef(text).ok()) << text;
    }
}

TEST(Integers, DecimalSignedAndHexWhereAllowed) {
    EXPECT_EQ(parseInteger("0"), 0);
    EXPECT_EQ(parseInteger("-12"), -12);
    EXPECT_EQ(parseInteger("+7"), 7);
    EXPECT_EQ(parseInteger("0x1F"), std::nullopt);
    EXPECT_EQ(parseInteger("0x1F", true), 31);
    EXPECT_EQ(parseInteger("0X9571", true), 0x9571);
    EXPECT_EQ(parseInteger("12", true), 12);
    // Hex is switched on for this loop, so "0x" fails for its missing digits and not because the
    // prefix is disallowed. The last value has twenty digits and exceeds even an unsigned 64-bit
    // integer; it must be refused, not wrapped or clamped.
    for (const char* bad : {"", "-", "1.5", "1e3", "x", " 1", "0x", "99999999999999999999"}) {
        EXPECT_EQ(parseInteger(bad, true), std::nullopt) << bad;
    }
}

// The counterpart of texts() for whole commands: a refused line marks the test as failed and
// yields a default Command, so the checks that follow still run.
Command parsed(std::string_view line) {
    auto command = parseCommand(line, kVariables);
    EXPECT_TRUE(command.ok()) << line << ": " << (command ? "" : command.error().message);
    return command ? *command : Command{};
}

TEST(Commands, ReadTheirArguments) {
    EXPECT_EQ(parsed("edition ZEKSelect01").edition, Edition(1));
    EXPECT_TRUE(parsed("answer Cancel").cancel);
    EXPECT_FALSE(parsed("answer OK").cancel);

    const Command select = parsed("select Form2.Dir1 -2");
    EXPECT_EQ(select.kind, CommandKind::Select);
    EXPECT_EQ(select.control.text(), "Form2.Dir1");
    EXPECT_EQ(select.numbers, std::vector<long long>{-2});

    // The numbers keep the order in which they were written. For hover the pair is optional, but
    // it comes whole or not at all: a single number is among the refused lines further down.
    EXPECT_EQ(parsed("cell ZEKForm.G1 3 1").numbers, (std::vector<long long>{3, 1}));
    EXPECT_TRUE(parsed("hover ZEKForm.G1").numbers.empty());
    EXPECT_EQ(parsed("hover ZEKForm.G1 2 0").numbers, (std::vector<long long>{2, 0}));
    EXPECT_EQ(parsed("key ZEKForm.Text1 13").numbers, std::vector<long long>{13});

    const Command set = parsed("set Form2.Dir1.Path $FIXTURE/ZEK");
    EXPECT_EQ(set.property.text(), "Form2.Dir1.Path");
    EXPECT_EQ(set.text, "/tmp/fx/ZEK");

    // A message box has two texts, the title in text and the message in text2. The raw literal
    // leaves \r\n for the tokenizer to decode.
    const Command box = parsed(R"(expect-msgbox "Hang On" "line one\r\nline two")");
    EXPECT_EQ(box.text, "Hang On");
    EXPECT_EQ(box.text2, "line one\r\nline two");
}

TEST(Commands, MouseCommandsReadButtonAndPoint) {
    // The button comes first and the point after it, so numbers holds 2, 150, 300; mousemove has
    // no button and holds just the point.
    const Command down = parsed("mousedown ZEKForm.SG 2 150 300");
    EXPECT_EQ(down.kind, CommandKind::MouseDown);
    EXPECT_EQ(down.control.text(), "ZEKForm.SG");
    EXPECT_EQ(down.numbers, (std::vector<long long>{2, 150, 300}));
    EXPECT_EQ(parsed("mouseup ZEKForm.Option13(2) 1 0 0").kind, CommandKind::MouseUp);
    EXPECT_EQ(parsed("mouseup ZEKForm.Option13(2) 1 0 0").control.index, 2);
    const Command move = parsed("mousemove ZEKForm.carfile 10 2000");
    EXPECT_EQ(move.kind, CommandKind::MouseMove);
    EXPECT_EQ(move.numbers, (std::vector<long long>{10, 2000}));

    // Covers a missing or surplus number, buttons 0 and 3, a button given as a word, and a form
    // without a control. Coordinates are decimal only, so 0x10 fails here although the offset of a
    // bytes check may be hex.
    const char* wrong[] = {
        "mousedown ZEKForm.SG 150 300",  "mousedown ZEKForm.SG 3 0 0",
        "mousedown ZEKForm.SG 0 0 0",    "mouseup ZEKForm.SG right 0 0",
        "mouseup ZEKForm.SG 1 0 0 0",    "mousemove ZEKForm.SG 1 0 0",
        "mousemove ZEKForm.SG 1",        "mousemove ZEKForm 0 0",
        "mousedown ZEKForm.SG 1 0x10 0",
    };
    for (const char* line : wrong) {
        EXPECT_FALSE(parseCommand(line, kVariables).ok()) << line;
    }
    // This line is already in the table above; here the message matters, since it must tell the
    // script's author which button numbers exist.
    const std::string refused =
        parseCommand("mousedown ZEKForm.SG 3 0 0", kVariables).error().message;
    EXPECT_NE(refused.find("no mouse button (1 left, 2 right, 4 middle)"), std::string::npos)
        << refused;
}

TEST(Commands, FileChecksInEachForm) {
    const Command exists = parsed("expect-file LastZEKDir exists");
    EXPECT_EQ(exists.fileCheck, FileCheck::Exists);
    EXPECT_EQ(exists.text, "LastZEKDir");
    EXPECT_EQ(parsed("expect-file a absent").fileCheck, FileCheck::Absent);

    const Command size = parsed("expect-file a size 0");
    EXPECT_EQ(size.fileCheck, FileCheck::Size);
    EXPECT_EQ(size.numbers, std::vector<long long>{0});

    const Command text = parsed(R"(expect-file a text "None\r\n")");
    EXPECT_EQ(text.fileCheck, FileCheck::Text);
    EXPECT_EQ(text.text2, "None\r\n");

    // The offset goes to numbers and the hex pairs are decoded into text2, so "0a FF" becomes the
    // two bytes 0A and FF. Letter case does not matter and blanks may separate the pairs.
    const Command bytes = parsed(R"(expect-file flt.cdf bytes 0x9571 "0a FF")");
    EXPECT_EQ(bytes.fileCheck, FileCheck::Bytes);
    EXPECT_EQ(bytes.numbers, std::vector<long long>{0x9571});
    EXPECT_EQ(bytes.text2, std::string("\x0A\xFF"));
    // Built from a count and a character because a literal holding just a zero byte would convert
    // to an empty string.
    EXPECT_EQ(parsed("expect-file V1V1.FLT bytes 1 00").text2, std::string(1, '\0'));
}

TEST(Commands, FileStepsAndTheRestart) {
    EXPECT_EQ(parsed("restart").kind, CommandKind::Restart);

    // The path is a bare word, so its backslash stays as it is, while the quoted content is
    // decoded to four bytes: a, CR, LF and zero. The length 4 below keeps that last zero in the
    // expected value.
    const Command write = parsed(R"(write-file Savedata\new.msn "a\r\n\x00")");
    EXPECT_EQ(write.kind, CommandKind::WriteFile);
    EXPECT_EQ(write.text, "Savedata\\new.msn");
    EXPECT_EQ(write.text2, std::string("a\r\n\0", 4));

    const Command remove = parsed("delete-file $FIXTURE/EAW/LastZEKDir");
    EXPECT_EQ(remove.kind, CommandKind::DeleteFile);
    EXPECT_EQ(remove.text, "/tmp/fx/EAW/LastZEKDir");

    const Command on = parsed("read-only eaw.ini on");
    EXPECT_EQ(on.kind, CommandKind::ReadOnly);
    EXPECT_EQ(on.text, "eaw.ini");
    EXPECT_TRUE(on.on);
    EXPECT_FALSE(parsed("read-only Savedata off").on);

    // Names may be quoted to hold blanks and keep their written order. A folder without any names
    // is accepted and leaves the list empty.
    const Command folder = parsed(R"(expect-folder Savedata Default1.msn "C-Default EAW" .x)");
    EXPECT_EQ(folder.kind, CommandKind::ExpectFolder);
    EXPECT_EQ(folder.text, "Savedata");
    EXPECT_EQ(folder.names, (std::vector<std::string>{"Default1.msn", "C-Default EAW", ".x"}));
    EXPECT_TRUE(parsed("expect-folder Empty").names.empty());

    // The second path lands in text2 and may climb with .. and contain slashes, unlike the names
    // given to expect-folder.
    const Command same = parsed("expect-file Savedata/a.msn same ../ZEK/C-Battle/a.msn");
    EXPECT_EQ(same.fileCheck, FileCheck::Same);
    EXPECT_EQ(same.text, "Savedata/a.msn");
    EXPECT_EQ(same.text2, "../ZEK/C-Battle/a.msn");
}

TEST(Commands, RefuseWrongArguments) {
    // Keywords are case-sensitive and must be unquoted, and surplus arguments are refused as
    // firmly as missing ones. Bytes need whole hex pairs, so a lone 0 fails. Names for
    // expect-folder must be single, non-empty path components without repeats: b/c, .. and a
    // second x are all refused.
    const char* lines[] = {
        "frobnicate Form2.Command1",
        "\"click\" Form2.Command1",
        "Click Form2.Command1",
        "start now",
        "edition ZEKSelect46",
        "edition 45",
        "answer Yes",
        "answer ok",
        "cd",
        "cd a b",
        "click Form2",
        "click Form2.Command1 extra",
        "select Form2.List1",
        "select Form2.List1 first",
        "cell Form2.G1 1",
        "hover Form2.G1 1",
        "key Form2.Text1",
        "type Form2.Text1",
        "set Form2.Text1.Text",
        "expect Form2.Label1.Caption",
        "print Form2",
        "expect-msgbox \"title only\"",
        "expect-ended now",
        "expect-file a",
        "expect-file a present",
        "expect-file a size",
        "expect-file a size ten",
        "expect-file a bytes 0",
        "expect-file a bytes -1 00",
        "expect-file a bytes 0 0",
        "expect-file a bytes 0 zz",
        "expect-file a exists extra",
        "expect-file a same",
        "expect-file a same b c",
        "restart now",
        "write-file a",
        "write-file a b c",
        "delete-file",
        "delete-file a b",
        "read-only a",
        "read-only a yes",
        "read-only a ON",
        "read-only a on off",
        "expect-folder",
        "expect-folder a b/c",
        "expect-folder a b\\c",
        "expect-folder a ..",
        "expect-folder a \"\"",
        "expect-folder a x y x",
    };
    // Only the refusal is checked, not its reason, so a line that starts failing for another cause
    // still passes here.
    for (const char* line : lines) {
        EXPECT_FALSE(parseCommand(line, kVariables).ok()) << line;
    }
}

TEST(Scripts, SkipCommentsAndBlankLinesAndCountLines) {
    // Mixes CRLF and LF endings, starts with a UTF-8 byte order mark and ends without a newline.
    // The mark has to be skipped before the first line is recognised as a comment.
    const std::string text =
        "\xEF\xBB\xBF# a scenario\r\n"
        "\r\n"
        "   # indented comment\n"
        "cd $FIXTURE/EAW\r\n"
        "\t\n"
        "start\n"
        "expect Form2.Visible True";
    const ParsedScript script = parseScript(text, kVariables);
    ASSERT_FALSE(script.error.has_value()) << script.error->message;
    ASSERT_EQ(script.commands.size(), 3u);
    EXPECT_EQ(script.commands[0].line, 4);
    EXPECT_EQ(script.commands[0].source, "cd $FIXTURE/EAW");
    EXPECT_EQ(script.commands[0].text, "/tmp/fx/EAW");
    EXPECT_EQ(script.commands[1].line, 6);
    EXPECT_EQ(script.commands[2].line, 7);
    EXPECT_EQ(script.commands[2].kind, CommandKind::Expect);
}

TEST(Scripts, StopAtTheFirstSyntaxErrorWithItsLine) {
    const ParsedScript script =
        parseScript("start\n# fine\nclick Form2.Command1 twice\nbogus\n", kVariables);
    ASSERT_TRUE(script.error.has_value());
    EXPECT_EQ(script.error->line, 3);
    EXPECT_EQ(script.error->source, "click Form2.Command1 twice");
    EXPECT_NE(script.error->message.find("click REF"), std::string::npos);
}

}  // namespace
}  // namespace zek::script
