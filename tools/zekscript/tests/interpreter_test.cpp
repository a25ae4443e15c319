/*
 * Runs short scripts against a small made-up program and checks the outcome, the printed text and
 * the error text. A test hands its script to run, which parses it with $DIR filled in, builds an
 * Interpreter around a factory for TestProgram and returns what came out; started does the same
 * after two lines that bring the program up. The handlers of MainForm write what happened into
 * Label1, Log or files in the working folder, and the script reads these back with expect
 * commands. Files made in dir last through a test, so several runs can share them.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/controls/controls.h"
#include "platform/files/file_ops.h"
#include "platform/files/paths.h"
#include "support/test_dir.h"
#include "zekscript/interpreter.h"
#include "zekscript/script.h"

namespace zek::script {
namespace {

using namespace zek::platform;

// A small program with one control of every kind the runner treats specially.
class MainForm : public Form {
  public:
    // The controls are built by their member initialisers before this body runs, so it can set
    // them up and link them freely. The properties set first give the tests something hidden,
    // disabled, locked or covered to fail on; the handlers after them leave traces that a script
    // can read.
    explicit MainForm(Application& app) : Form(app, "Main") {
        Hidden.setVisible(false);
        Disabled.setEnabled(false);
        // Elements 0 and 1 exist, so Option1(1) can be clicked, while Option1(7) is an unknown
        // control and Option1 without an index is refused.
        Option1.add(0);
        Option1.add(1);
        List1.addItem("alpha");
        List1.addItem("beta");
        Locked.setLocked(true);
        Grid1.setRows(4);
        Grid1.setCols(3);
        // A height of 0 hides row 2, but the row still counts. With 4 rows and 3 columns the cells
        // run from (0, 0) to (3, 2), and aiming at (2, 1) fails because the row is hidden, not
        // because it is absent.
        Grid1.setRowHeight(2, 0);
        Tabs.setTabs(2);
        // Page 1 is not in front when the program starts, so OnPage1 can be clicked only after
        // select Main.Tabs 1.
        OnPage1.placeIn(Tabs, 1);
        // InFrame is not hidden itself. The invisible frame around it puts it out of reach, and
        // the error must name that frame.
        Frame1.setVisible(false);
        InFrame.placeIn(Frame1);
        // A tick on Timer1 must fail because it is disabled; Timer2 stays enabled and has an
        // interval, so a tick reaches its handler.
        Timer1.setEnabled(false);
        Timer2.setInterval(100);
        // This size fixes the numbers in the mouse tests: the middle is (600, 200) and the last
        // point inside is (1199, 399).
        Mouse1.move(0, 0, 1200, 400);
        Grid1.move(0, 0, 4000, 2000);
        // With multiple selection on, selecting an entry toggles it and leaves the others as they
        // are.
        Multi.setMultiSelect(1);
        Multi.addItem("a");
        Multi.addItem("b");
        Multi.addItem("c");

        // These handlers write distinct texts to Label1, so a single expect on its caption tells
        // which event ran and with what value.
        Command1.onClick = [this] { Label1.setCaption("clicked"); };
        Command1.onDblClick = [this] { Label1.setCaption("double"); };
        Command1.onMouseMove = [this] { Label1.setCaption("hovered"); };
        Text1.onChange = [this] { Label1.setCaption("typed " + Text1.text()); };
        Text1.onKeyPress = [this](int& key) { Label1.setCaption("key " + std::to_string(key)); };
        List1.onClick = [this] { Label1.setCaption("picked " + List1.text()); };
        Grid1.onClick = [this] {
            Label1.setCaption("cell " + std::to_string(Grid1.row()) + "," +
                              std::to_string(Grid1.col()));
        };
        Grid1.onMouseMove = [this] {
            Label1.setCaption("over " + std::to_string(Grid1.mouseRow()) + "," +
                              std::to_string(Grid1.mouseCol()));
        };
        Option1.onClick = [this](int i) { Label1.setCaption("option " + std::to_string(i)); };
        // Appends where the others replace, so an event raised twice would read ticktick and fail
        // the test.
        Timer2.onTimer = [this] { Label1.setCaption(Label1.caption() + "tick"); };
        // Nothing in the handler catches this, so it travels out to the interpreter as the
        // program's own run-time error.
        Fails.onClick = [] { throw RuntimeError(BasicError::SubscriptOutOfRange); };
        // The answer comes from the scripted desktop, so the caption shows which queued answer was
        // used. The line break in the text lets a test check how it is escaped in a report.
        Ask.onClick = [this] {
            const auto answer = this->app().desktop().messageBox(
                MessageIcon::Question, "Sure?", "Really\r\ngo on?", MessageButtons::OkCancel);
            Label1.setCaption(answer == MessageAnswer::Ok ? "ok" : "cancel");
        };
        Tell.onClick = [this] {
            this->app().desktop().messageBox(MessageIcon::Information, "Note", "first",
                                             MessageButtons::Ok);
        };
        // Leaves two traces on the desktop, a started program and a clipboard text. After a new
        // start the first must be forgotten and the second kept.
        Launch.onClick = [this] {
            (void)this->app().desktop().startProgram("C:\\EAW\\eaw.exe");
            this->app().desktop().setClipboardText("copied");
        };
        // Ending the program unloads the form, so the onUnload handler below gets to write its
        // file.
        Quit.onClick = [this] { this->app().end(); };
        // Where it runs: what the desktop says, and what a relative path reaches.
        onLoad = [this] {
            // One caption holds the folder the desktop reports, the next what a relative path
            // really opens, so a test notices if only one of them follows cd. If note.txt cannot
            // be read, the caption is none.
            Here.setCaption(this->app().desktop().currentDirectory());
            Note.setCaption(readFile("note.txt").valueOr("none"));
        };
        // A file can still be checked once the form is gone. Its presence shows that the program
        // ended by unloading, its absence that the program was dropped.
        onUnload = [] { (void)writeFileAtomically("unloaded.txt", "bye"); };
        // Puts a space between entries but none before the first, so the caption lists the events
        // in their order, as in focus down(2,0,15,30).
        auto note = [this](const std::string& what) {
            Log.setCaption(Log.caption() + (Log.caption().empty() ? "" : " ") + what);
        };
        // Makes a handler that logs the given word with button, shift, x and y. The inner lambda
        // holds copies of note and what, because it runs after this constructor has returned and
        // its locals are gone.
        auto mouse = [note](const std::string& what) {
            return [note, what](int button, int shift, int x, int y) {
                note(what + "(" + std::to_string(button) + "," + std::to_string(shift) + "," +
                     std::to_string(x) + "," + std::to_string(y) + ")");
            };
        };
        Mouse1.onMouseDown = mouse("down");
        Mouse1.onMouseUp = mouse("up");
        Mouse1.onMouseMove = mouse("move");
        Mouse1.onClick = [note] { note("click"); };
        Mouse1.onDblClick = [note] { note("dbl"); };
        Mouse1.onGotFocus = [note] { note("focus"); };
        Multi.onMouseDown = mouse("down");
        Multi.onMouseUp = mouse("up");
        // The count is read while the event runs, so click1 shows that the entry was already
        // selected when the click was raised.
        Multi.onClick = [this, note] { note("click" + std::to_string(Multi.selCount())); };
        // Logs the cell under the mouse and not the point, which lets a test see the row and
        // column the grid worked out from a position.
        Grid1.onMouseUp = [this, note](int button, int, int, int) {
            note("up" + std::to_string(button) + " over " + std::to_string(Grid1.mouseRow()) + "," +
                 std::to_string(Grid1.mouseCol()));
        };
        // Goes through the program's form registry, so the click both loads and shows the other
        // window.
        ShowOther.onClick = [this] { this->app().form("Other").show(); };
    }

    // Scripts address a control by the quoted name after the form's name, as in Main.Command1.
    // Renaming only the member leaves the scripts working; changing the quoted name breaks them.
    CommandButton Command1{*this, "Command1"};
    CommandButton Hidden{*this, "Hidden"};
    CommandButton Disabled{*this, "Disabled"};
    CommandButton Fails{*this, "Fails"};
    CommandButton Ask{*this, "Ask"};
    CommandButton Tell{*this, "Tell"};
    CommandButton Launch{*this, "Launch"};
    CommandButton Quit{*this, "Quit"};
    CommandButton ShowOther{*this, "ShowOther"};
    ControlArray<OptionButton> Option1{*this, "Option1"};
    Label Label1{*this, "Label1"};
    Label Here{*this, "Here"};
    Label Note{*this, "Note"};
    TextBox Text1{*this, "Text1"};
    TextBox Locked{*this, "Locked"};
    ListBox List1{*this, "List1"};
    Grid Grid1{*this, "Grid1"};
    TabControl Tabs{*this, "Tabs"};
    CommandButton OnPage1{*this, "OnPage1"};
    platform::Frame Frame1{*this, "Frame1"};
    CommandButton InFrame{*this, "InFrame"};
    Timer Timer1{*this, "Timer1"};
    Timer Timer2{*this, "Timer2"};
    CommandButton Mouse1{*this, "Mouse1"};
    ListBox Multi{*this, "Multi"};
    Label Log{*this, "Log"};
};

// Stays unloaded until ShowOther is clicked, which gives the tests a window the program knows but
// has not loaded. Its Label1 shares a name with the one on Main, so a script must name the right
// window.
class OtherForm : public Form {
  public:
    explicit OtherForm(Application& app) : Form(app, "Other") {}
    Label Label1{*this, "Label1"};
};

// Stands in for the selector, so these tests depend on nothing but the platform layer and the
// interpreter.
class TestProgram : public Application {
  public:
    // The names given here are the ones scripts and form() look up. What is registered is a lambda
    // that builds the form, and a form not yet shown counts as not loaded.
    TestProgram(const Edition& edition, Desktop& desktop) : Application(desktop), edition(edition) {
        registerForm("Main", [](Application& app) { return std::make_unique<MainForm>(app); });
        registerForm("Other", [](Application& app) { return std::make_unique<OtherForm>(app); });
    }
    Edition edition;
};

// What a run leaves behind for a test. out collects what print writes and err the failure report,
// which most checks also stream into their own message.
struct RunResult {
    Outcome outcome;
    std::string out;
    std::string err;
};

// Runs a script against the test program; $DIR is the test's folder.
class InterpreterTest : public ::testing::Test {
  protected:
    // Parses the text, then makes new streams, options and an interpreter for this one run. The
    // folder and the fields that the factory fills carry over to the next run in the same test.
    RunResult run(const std::string& text) {
        // An empty optional marks a name as unknown, so DIR is the only variable these scripts can
        // use.
        const VariableLookup variables =
            [this](const std::string& name) -> std::optional<std::string> {
            if (name == "DIR") {
                return dir.path();
            }
            return std::nullopt;
        };
        const ParsedScript script = parseScript(text, variables);
        std::ostringstream out;
        std::ostringstream err;
        Interpreter::Options options;
        // The default for scripts without an edition command; the edition test expects 45 when
        // none is given.
        options.edition = Edition(45);
        // A relative cd starts here, so cd games/eaw/ finds Games/EAW inside the test's folder.
        options.scriptFolder = dir.path();
        options.out = &out;
        options.err = &err;
        // Making a program records its edition number, adds one to the count and keeps the folder
        // the desktop reports at that moment. The second lambda starts the program by showing
        // Main, which loads it and so runs onLoad.
        ProgramFactory factory{
            [this](const Edition& edition, ScriptedDesktop& desktop) {
                auto program = std::make_unique<TestProgram>(edition, desktop);
                madeFor = edition.number();
                ++programsMade;
                directory = desktop.currentDirectory();
                return program;
            },
            [](Application& app) { app.dispatch([&app] { app.form("Main").show(); }); }};
        Interpreter interpreter(factory, options);
        // A text that does not parse is not run at all. The report gives an Outcome just as a run
        // does, so the tests treat both alike.
        const Outcome outcome = script.error ? interpreter.reportSyntaxError(*script.error)
                                             : interpreter.run(script.commands);
        return {outcome, out.str(), err.str()};
    }

    // A script that starts the program in the test's folder, then runs `lines`.
    RunResult started(const std::string& lines) { return run("cd $DIR\nstart\n" + lines); }

    // gtest builds this fixture anew for each test, so files cannot leak from one test into
    // another, though runs inside one test see each other's files.
    test::TestDir dir;
    // These fields are not reset between runs: programsMade adds up over the whole test, while
    // madeFor and directory hold the latest start.
    int madeFor = 0;
    int programsMade = 0;
    std::string directory;
};

// Lets a test pin the telling part of a message without fixing its whole wording.
bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Covers each action with a control whose handler writes a known text. List entries count from 0,
// so select Main.List1 1 picks beta, the second one.
TEST_F(InterpreterTest, PlayerActionsRaiseTheirEvents) {
    struct Case {
        const char* action;
        const char* label;
    };
    const Case cases[] = {
        {"click Main.Command1", "clicked"},    {"dblclick Main.Command1", "double"},
        {"hover Main.Command1", "hovered"},    {"type Main.Text1 \"new text\"", "typed new text"},
        {"key Main.Text1 13", "key 13"},       {"select Main.List1 1", "picked beta"},
        {"cell Main.Grid1 3 2", "cell 3,2"},   {"hover Main.Grid1 1 2", "over 1,2"},
        {"click Main.Option1(1)", "option 1"}, {"set Main.Text1.Text abc", "typed abc"},
        {"tick Main.Timer2", "tick"},
    };
    // A new program per case keeps the label of one case from satisfying the next.
    for (const Case& c : cases) {
        const RunResult r =
            started(std::string(c.action) + "\nexpect Main.Label1.Caption \"" + c.label + "\"\n");
        EXPECT_EQ(r.outcome, Outcome::Passed) << c.action << "\n" << r.err;
    }
}

// Pins the order as well as the numbers. A click gives focus, down, click, up, with button 1, no
// shift and the middle of the control; a double click gives down, dbl, up without a new focus. For
// mousedown and mouseup the script gives button, x and y, so 2 15 30 becomes down(2,0,15,30).
TEST_F(InterpreterTest, ClicksRaiseTheMouseEventsOfAClickInTheirOrder) {
    struct Case {
        const char* action;
        const char* log;
    };
    // In the last case the point at y 600 counts as row 3: row 2 has no height, so no point can
    // fall in it.
    const Case cases[] = {
        {"click Main.Mouse1", "focus down(1,0,600,200) click up(1,0,600,200)"},
        {"dblclick Main.Mouse1", "down(1,0,600,200) dbl up(1,0,600,200)"},
        {"hover Main.Mouse1", "move(0,0,600,200)"},
        {"mousedown Main.Mouse1 2 15 30", "focus down(2,0,15,30)"},
        {"mouseup Main.Mouse1 1 1199 399", "up(1,0,1199,399)"},
        {"mousemove Main.Mouse1 0 0", "move(0,0,0,0)"},
        {"select Main.Multi 1", "down(1,0,607,292) click1 up(1,0,607,292)"},
        {"cell Main.Grid1 3 2", "up1 over 3,2"},
        {"mouseup Main.Grid1 2 1440 600", "up2 over 3,1"},
    };
    for (const Case& c : cases) {
        const RunResult r =
            started(std::string(c.action) + "\nexpect Main.Log.Caption \"" + c.log + "\"\n");
        EXPECT_EQ(r.outcome, Outcome::Passed) << c.action << "\n" << r.err;
    }
}

// Selecting 0, 2 and 0 again leaves only entry 2 selected, so SelCount is 1. ListIndex is still 0,
// because it follows the last entry touched, selected or not.
TEST_F(InterpreterTest, SelectTogglesTheEntriesOfAMultiSelectList) {
    const RunResult r = started(
        "select Main.Multi 0\n"
        "select Main.Multi 2\n"
        "select Main.Multi 0\n"
        "expect Main.Multi.Selected(0) False\n"
        "expect Main.Multi.Selected(2) True\n"
        "expect Main.Multi.SelCount 1\n"
        "expect Main.Multi.ListIndex 0\n");
    EXPECT_EQ(r.outcome, Outcome::Passed) << r.err;
}

// Points count from 0, so a width of 1200 ends at 1199 and x 1200 is already outside, as is -1. A
// hidden control is refused even at a point that would lie within it.
TEST_F(InterpreterTest, TheMouseActsOnlyInsideTheControl) {
    struct Case {
        const char* action;
        const char* reason;
    };
    const Case cases[] = {
        {"mousedown Main.Mouse1 1 1200 0",
         "the point (1200, 0) lies outside Main.Mouse1, which "
         "is 1200 x 400 twips"},
        {"mousemove Main.Mouse1 0 -1", "lies outside"},
        {"mouseup Main.Hidden 1 0 0", "Hidden is not visible"},
    };
    for (const Case& c : cases) {
        const RunResult r = started(c.action);
        // The script itself is well formed, so the outcome is a failed expectation and not a
        // script error.
        EXPECT_EQ(r.outcome, Outcome::ExpectationFailed) << c.action << "\n" << r.err;
        EXPECT_TRUE(has(r.err, c.reason)) << c.action << "\n" << r.err;
    }
}

// Setting a value goes through the control as program code would, so giving Option1(0) the value
// True raises its click. Hiding the window does not unload it, and Visible can still be asked
// afterwards.
TEST_F(InterpreterTest, SettingAPropertyRaisesWhatTheCodeWouldRaise) {
    const RunResult r = started(
        "set Main.Option1(0).Value True\n"
        "expect Main.Label1.Caption \"option 0\"\n"
        "expect Main.Option1(0).Value True\n"
        "set Main.Grid1.TextMatrix(1,2) x\n"
        "expect Main.Grid1.TextMatrix(1,2) x\n"
        "set Main.Caption \"New caption\"\n"
        "expect Main.Caption \"New caption\"\n"
        "set Main.Visible False\n"
        "expect Main.Visible False\n");
    EXPECT_EQ(r.outcome, Outcome::Passed) << r.err;
}

TEST_F(InterpreterTest, AFailedExpectationShowsLineExpectedAndActual) {
    const RunResult r = started(
        "# comment\n"
        "expect Main.Label1.Caption \"\"\n"
        "expect Main.Command1.Enabled False\n"
        "click Main.Command1\n");
    EXPECT_EQ(r.outcome, Outcome::ExpectationFailed);
    EXPECT_TRUE(has(r.err, "line 5: expect Main.Command1.Enabled False\n")) << r.err;
    EXPECT_TRUE(has(r.err, "expected: \"False\"\n")) << r.err;
    EXPECT_TRUE(has(r.err, "actual:   \"True\"\n")) << r.err;
}

TEST_F(InterpreterTest, TheRunStopsAtTheFirstFailure) {
    // The click after the failure must not run: the label keeps its first text.
    const RunResult r = started(
        "expect Main.Label1.Caption wrong\n"
        "click Main.Quit\n");
    EXPECT_EQ(r.outcome, Outcome::ExpectationFailed);
    EXPECT_FALSE(has(r.err, "line 4")) << r.err;
}

// Both sides are compared as text, with no conversion. A Boolean prints as True, so true and -1
// fail, and 4.0 or a 4 with a leading space is not the number 4 as printed.
TEST_F(InterpreterTest, ValuesCompareExactlyAsPrinted) {
    struct Case {
        const char* expect;
        bool holds;
    };
    // The colour prints without a sign: 2147483648 plus 15 gives 2147483663.
    const Case cases[] = {
        {"expect Main.Command1.Enabled True", true},
        {"expect Main.Command1.Enabled true", false},
        {"expect Main.Command1.Enabled -1", false},
        {"expect Main.Label1.BackColor 2147483663", true},  // &H8000000F as Basic holds it
        {"expect Main.Grid1.Rows 4", true},
        {"expect Main.Grid1.Rows 4.0", false},
        {"expect Main.Grid1.Rows \" 4\"", false},
        {"expect Main.Label1.Caption \"\"", true},
        {"expect Main.List1.List(0) alpha", true},
        {"expect Main.List1.List(0) Alpha", false},
    };
    for (const Case& c : cases) {
        const RunResult r = started(c.expect);
        EXPECT_EQ(r.outcome, c.holds ? Outcome::Passed : Outcome::ExpectationFailed)
            << c.expect << "\n"
            << r.err;
    }
}

// These controls exist, but a player could not use them at this moment, so the run ends as a
// failed expectation. Things that do not exist at all mostly count as script errors, as
// WrongScriptsExitWithTwo shows.
TEST_F(InterpreterTest, ThePlayerCannotReachWhatIsHiddenDisabledOrCovered) {
    struct Case {
        const char* action;
        const char* reason;
    };
    // The limits come from the constructor of MainForm: List1 has entries 0 and 1, Tabs has two
    // pages, and Grid1 has rows 0 to 3 and columns 0 to 2.
    const Case cases[] = {
        {"click Main.Hidden", "Hidden is not visible"},
        {"click Main.Disabled", "Disabled is disabled"},
        {"dblclick Main.Disabled", "Disabled is disabled"},
        {"hover Main.Hidden", "Hidden is not visible"},
        {"click Main.OnPage1", "not in front"},
        {"click Main.InFrame", "Frame1"},
        {"select Main.List1 2", "Main.List1 has no entry 2 (ListCount 2)"},
        {"select Main.List1 -1", "has no entry -1"},
        {"select Main.Tabs 5", "tab 5 of Main.Tabs"},
        {"type Main.Locked x", "locked"},
        {"cell Main.Grid1 2 1", "row 2 of Main.Grid1 is hidden"},
        {"cell Main.Grid1 4 0", "has no cell (4, 0)"},
        {"hover Main.Grid1 0 3", "has no cell (0, 3)"},
        {"tick Main.Timer1", "Main.Timer1 is disabled"},
    };
    for (const Case& c : cases) {
        const RunResult r = started(c.action);
        EXPECT_EQ(r.outcome, Outcome::ExpectationFailed) << c.action << "\n" << r.err;
        EXPECT_TRUE(has(r.err, c.reason)) << c.action << "\n" << r.err;
    }
}

// The button itself is visible and enabled; the hidden window alone makes the click fail.
TEST_F(InterpreterTest, AControlOnAWindowNotShownIsUnreachable) {
    const RunResult r = started("set Main.Visible False\nclick Main.Command1\n");
    EXPECT_EQ(r.outcome, Outcome::ExpectationFailed);
    EXPECT_TRUE(has(r.err, "the window Main is not shown")) << r.err;
}

// The same click fails in the test above for covered controls, so the select before it is what
// makes the difference.
TEST_F(InterpreterTest, ATabBroughtToTheFrontMakesItsControlsReachable) {
    const RunResult r = started("select Main.Tabs 1\nclick Main.OnPage1\n");
    EXPECT_EQ(r.outcome, Outcome::Passed) << r.err;
}

// A script error means that the script is wrong, whatever the program does: a command out of
// order, an unknown name, a control of the wrong kind or an index the control does not have. It
// must stay apart from a failed expectation, which speaks about the program.
TEST_F(InterpreterTest, WrongScriptsExitWithTwo) {
    struct Case {
        const char* script;
        const char* reason;
    };
    // These are whole scripts, passed to run and not to started, because many of them test what
    // happens when cd or start is left out or given twice.
    const Case cases[] = {
        {"click Main.Command1", "after start"},
        {"expect Main.Visible True", "after start"},
        {"expect-ended", "after start"},
        {"expect-loaded-state", "after start"},
        {"cd $DIR\nstart\nexpect-loaded-state", "ZEKForm"},
        {"start", "cd must give the game folder"},
        {"cd $DIR/nowhere", "there is no folder"},
        {"cd $DIR\nstart\nstart", "the program is still running"},
        {"restart", "after start"},
        {"cd $DIR\nrestart", "after start"},
        {"cd $DIR\nstart\ncd $DIR", "cd comes before start"},
        {"cd $DIR\nstart\nedition ZEKSelect02", "edition comes before start"},
        {"edition ZEKSelect02\nedition ZEKSelect03", "given twice"},
        {"bogus line", "unknown command"},
        {"cd $DIR\nstart\nclick Nowhere.Command1", "no window is named Nowhere"},
        {"cd $DIR\nstart\nclick Main.Command9", "Main has no control Command9"},
        {"cd $DIR\nstart\nclick Main.Option1", "control array: write Option1(index)"},
        {"cd $DIR\nstart\nclick Main.Command1(0)", "single control"},
        {"cd $DIR\nstart\nclick Main.Option1(7)", "Main has no control Option1(7)"},
        {"cd $DIR\nstart\nclick Other.Label1", "Other is not loaded"},
        {"cd $DIR\nstart\nselect Main.Command1 0", "it is a CommandButton"},
        {"cd $DIR\nstart\ntype Main.List1 x", "it is a ListBox"},
        {"cd $DIR\nstart\ncell Main.List1 1 1", "it is a ListBox"},
        {"cd $DIR\nstart\nhover Main.Command1 1 1", "it is a CommandButton"},
        {"cd $DIR\nstart\ntick Main.Command1", "not a Timer"},
        {"cd $DIR\nstart\nexpect Main.Command1.Bogus 1", "(CommandButton) has no property Bogus"},
        {"cd $DIR\nstart\nexpect Main.Bogus 1", "the window Main has no property Bogus"},
        {"cd $DIR\nstart\nexpect Other.Label1.Caption \"\"", "Other is not loaded"},
        {"cd $DIR\nstart\nexpect Main.Grid1.TextMatrix(9,9) x", "Main.Grid1.TextMatrix(9,9)"},
        {"cd $DIR\nstart\nexpect Main.List1.List x", "Argument not optional"},
        {"cd $DIR\nstart\nset Main.Command1.Bogus 1", "no property that can be set"},
        {"cd $DIR\nstart\nset Main.Grid1.TextMatrix(9,9) x", "Main.Grid1.TextMatrix(9,9)"},
        {"cd $DIR\nstart\nset Main.Loaded False", "Loaded can be asked, not set"},
        {"cd $DIR\nstart\nset Other.Caption x", "Other is not loaded"},
        {"cd $DIR\nstart\nprint Main.Nothing", "has no property Nothing"},
    };
    for (const Case& c : cases) {
        const RunResult r = run(c.script);
        EXPECT_EQ(r.outcome, Outcome::ScriptError) << c.script << "\n" << r.err;
        // The prefix marks the kind of failure in the report, and the reason then ties it to the
        // mistake that the case makes.
        EXPECT_TRUE(has(r.err, "script error: ")) << c.script << "\n" << r.err;
        EXPECT_TRUE(has(r.err, c.reason)) << c.script << "\n" << r.err;
    }
}

// The error stops the run at the click, so the expect after it has no say in the outcome. The
// report must give the script line, the error and the text of the box the program would have
// shown, with its number 9.
TEST_F(InterpreterTest, AnUnhandledErrorExitsWithThreeAndShowsTheBox) {
    const RunResult r = started("click Main.Fails\nexpect Main.Label1.Caption \"\"\n");
    EXPECT_EQ(r.outcome, Outcome::UnhandledError);
    EXPECT_TRUE(has(r.err, "line 3: click Main.Fails")) << r.err;
    EXPECT_TRUE(has(r.err, "unhandled error in the program: Subscript out of range")) << r.err;
    EXPECT_TRUE(has(r.err, "\"Run-time error '9': Subscript out of range\"")) << r.err;
}

// Loaded is asked again after Visible to prove that neither question loads the window as a side
// effect. Only the click on ShowOther changes the answers.
TEST_F(InterpreterTest, UnloadedWindowsAnswerLoadedAndVisibleWithoutLoading) {
    const RunResult r = started(
        "expect Other.Loaded False\n"
        "expect Other.Visible False\n"
        "expect Other.Loaded False\n"
        "expect Main.Loaded True\n"
        "click Main.ShowOther\n"
        "expect Other.Loaded True\n"
        "expect Other.Visible True\n");
    EXPECT_EQ(r.outcome, Outcome::Passed) << r.err;
}

// A check looks at one box, the last shown since the check before it, and uses it up. Its two
// words are the title and the text.
TEST_F(InterpreterTest, MessageBoxesAreCheckedLastSinceThePreviousCheck) {
    EXPECT_EQ(started("click Main.Tell\nexpect-msgbox Note first\n").outcome, Outcome::Passed);

    // Two boxes: only the last counts.
    const RunResult last = started("click Main.Tell\nclick Main.Ask\nexpect-msgbox Note first\n");
    EXPECT_EQ(last.outcome, Outcome::ExpectationFailed);
    EXPECT_TRUE(has(last.err, "actual:   \"Sure?\" \"Really\\r\\ngo on?\"")) << last.err;

    // A box already checked does not count again.
    const RunResult again =
        started("click Main.Tell\nexpect-msgbox Note first\nexpect-msgbox Note first\n");
    EXPECT_EQ(again.outcome, Outcome::ExpectationFailed);
    EXPECT_TRUE(has(again.err, "no message box since the last expect-msgbox")) << again.err;

    // With no box shown at all, the check fails instead of passing quietly.
    EXPECT_EQ(started("expect-msgbox Note first\n").outcome, Outcome::ExpectationFailed);
}

// Answers are taken in the order they were queued: the first box gets Cancel and the second OK.
// The third finds the queue empty and is answered with OK. All three boxes have the same text, so
// the final check matches the last of them.
TEST_F(InterpreterTest, AnswersAreQueuedForTheNextBoxes) {
    const RunResult r = started(
        "answer Cancel\n"
        "answer OK\n"
        "click Main.Ask\n"
        "expect Main.Label1.Caption cancel\n"
        "click Main.Ask\n"
        "expect Main.Label1.Caption ok\n"
        "click Main.Ask\n"
        "expect Main.Label1.Caption ok\n"
        "expect-msgbox Sure? \"Really\\r\\ngo on?\"\n");
    EXPECT_EQ(r.outcome, Outcome::Passed) << r.err;
}

TEST_F(InterpreterTest, ClipboardStartedProgramsAndTheEnd) {
    // The clipboard belongs to the desktop and not to the program, so these commands work without
    // cd or start.
    EXPECT_EQ(run("clipboard \"1234567\"\nexpect-clipboard 1234567\n").outcome, Outcome::Passed);
    EXPECT_EQ(run("expect-clipboard x\n").outcome, Outcome::ExpectationFailed);

    // Once the program has ended, Main.Loaded still has an answer, False, where a click would be
    // refused.
    const RunResult r = started(
        "expect-clipboard \"\"\n"
        "click Main.Launch\n"
        "expect-clipboard copied\n"
        "expect-started C:\\EAW\\eaw.exe\n"
        "click Main.Quit\n"
        "expect-ended\n"
        "expect Main.Loaded False\n");
    EXPECT_EQ(r.outcome, Outcome::Passed) << r.err;

    // Without a click on Launch or Quit nothing was started and nothing has ended, so both checks
    // fail as expectations.
    EXPECT_EQ(started("expect-started eaw.exe\n").outcome, Outcome::ExpectationFailed);
    EXPECT_EQ(started("expect-ended\n").outcome, Outcome::ExpectationFailed);
}

// This differs from a click before start, which is a script error: here the program did run, and
// it is its own end that makes the click impossible.
TEST_F(InterpreterTest, NothingCanBeDoneAfterTheEnd) {
    const RunResult r = started("click Main.Quit\nclick Main.Command1\n");
    EXPECT_EQ(r.outcome, Outcome::ExpectationFailed);
    EXPECT_TRUE(has(r.err, "the program has ended")) << r.err;
}

// The factory notes the edition it is given: 45 from the options, then 2 from ZEKSelect02.
TEST_F(InterpreterTest, TheEditionIsTheScriptsOrTheDefault) {
    EXPECT_EQ(started("").outcome, Outcome::Passed);
    EXPECT_EQ(madeFor, 45);
    EXPECT_EQ(run("edition ZEKSelect02\ncd $DIR\nstart\n").outcome, Outcome::Passed);
    EXPECT_EQ(madeFor, 2);
}

// Follows one folder through the spelling in the script, what the desktop tells the program and
// where relative reads and writes land.
TEST_F(InterpreterTest, CdSetsTheWorkingDirectoryTheProgramSees) {
    dir.createDir("Games/EAW");
    dir.createFile("Games/EAW/note.txt", "here");
    // Kept so the test can prove that the run puts the working directory of the test process back.
    const std::string before = currentDirectory();
    // Relative to the script's folder, found case-blind, without a trailing separator; the
    // program's relative paths reach it too.
    const RunResult r =
        run("cd games/eaw/\nstart\n"
            "expect Main.Here.Caption $DIR/Games/EAW\n"
            "expect Main.Note.Caption here\n"
            "click Main.Quit\n"
            "expect-file unloaded.txt text bye\n");
    EXPECT_EQ(r.outcome, Outcome::Passed) << r.err;
    // The folder comes back in the spelling it has on disk and without the trailing slash,
    // although the script wrote games/eaw/.
    EXPECT_EQ(directory, dir.path("Games/EAW"));
    // The runner's own process leaves the folder with the run.
    EXPECT_EQ(currentDirectory(), before);
    // The file was written inside Games/EAW, so it must not turn up in the folder above it.
    EXPECT_FALSE(dir.exists("unloaded.txt"));
}

// The files and the clipboard outlast a process, the program's state does not. The first start
// finds no note.txt; the script writes one after the end, and the second start reads it without
// another cd.
TEST_F(InterpreterTest, AStartAfterTheEndIsAFreshProcessInTheSameFolder) {
    const RunResult r =
        run("clipboard before\n"
            "cd $DIR\n"
            "start\n"
            "expect Main.Note.Caption none\n"
            "click Main.Tell\n"
            "click Main.Launch\n"
            "click Main.Quit\n"
            "expect-ended\n"
            "write-file note.txt \"from the first\\r\\n\"\n"
            "start\n"
            "expect Main.Loaded True\n"
            "expect Main.Note.Caption \"from the first\\r\\n\"\n"
            "expect-clipboard copied\n");
    EXPECT_EQ(r.outcome, Outcome::Passed) << r.err;
    EXPECT_EQ(programsMade, 2);

    // The desktop forgot the last process: its boxes, the programs it started, its end.
    const std::string secondStart =
        "cd $DIR\nstart\nclick Main.Tell\nclick Main.Launch\n"
        "click Main.Quit\nstart\n";
    struct Case {
        const char* check;
        const char* reason;
    };
    const Case cases[] = {
        {"expect-msgbox Note first", "no message box since the last expect-msgbox"},
        {"expect-started C:\\EAW\\eaw.exe", "no program was started"},
        {"expect-ended", "it is still running"},
    };
    for (const Case& c : cases) {
        const RunResult again = run(secondStart + c.check + "\n");
        EXPECT_EQ(again.outcome, Outcome::ExpectationFailed) << c.check << "\n" << again.err;
        EXPECT_TRUE(has(again.err, c.reason)) << c.check << "\n" << again.err;
    }
}

// A restart acts like a process that is killed: onUnload does not run, so unloaded.txt stays
// absent, and the new form has an empty label. Quit followed by restart covers the other way,
// where the file is written.
TEST_F(InterpreterTest, RestartDropsTheProgramWithoutItsHandlers) {
    // The answer is queued after Tell has shown its box, so that box cannot use it up before the
    // restart.
    const RunResult r = started(
        "set Main.Label1.Caption changed\n"
        "click Main.Tell\n"
        "answer Cancel\n"
        "restart\n"
        "expect-file unloaded.txt absent\n"
        "expect Main.Loaded True\n"
        "expect Main.Label1.Caption \"\"\n"
        // The answer queued for a box still waits for the next one.
        "click Main.Ask\n"
        "expect Main.Label1.Caption cancel\n"
        "expect-msgbox Sure? \"Really\\r\\ngo on?\"\n"
        // After the end, restart starts it again too.
        "click Main.Quit\n"
        "expect-file unloaded.txt text bye\n"
        "restart\n"
        "expect Main.Visible True\n");
    EXPECT_EQ(r.outcome, Outcome::Passed) << r.err;
    // One program for start and one for each of the two restarts.
    EXPECT_EQ(programsMade, 3);
}

// Steps through the file commands in an order where each depends on the one before, then checks
// how they fail. The text written first comes out as the bytes 61 0D 0A 00 E9, which shows that
// the escapes give single bytes, a zero included.
TEST_F(InterpreterTest, FilesAreWrittenDeletedAndMadeReadOnlyBetweenSteps) {
    dir.createFile("EAW/LastZEKDir", "None\r\n");
    const RunResult r =
        run("cd $DIR/EAW\n"
            // Escapes as in expect-file text; a new folder on the way is made.
            "write-file Savedata/new.msn \"a\\r\\n\\x00\\xE9\"\n"
            "expect-file SAVEDATA/NEW.MSN bytes 0 610D0A00E9\n"
            // An existing file is reached in any spelling, never made twice.
            "write-file lastzekdir $DIR/ZEK\n"
            "expect-file LastZEKDir text $DIR/ZEK\n"
            "expect-folder . LastZEKDir Savedata\n"
            "delete-file savedata/new.msn\n"
            "expect-folder Savedata\n"
            "read-only LastZEKDir on\n"
            "start\n"
            "read-only LastZEKDir off\n"
            "write-file $DIR/EAW/LastZEKDir None\n"
            "expect-file LastZEKDir text None\n");
    EXPECT_EQ(r.outcome, Outcome::Passed) << r.err;

    struct Case {
        const char* steps;
        const char* reason;
    };
    // The first run leaves LastZEKDir holding None, and none of these steps may change it.
    const Case cases[] = {
        {"read-only LastZEKDir on\nwrite-file LastZEKDir x", "the file is read-only"},
        {"read-only LastZEKDir on\ndelete-file LastZEKDir", "the file is read-only"},
        {"delete-file Missing.txt", "Missing.txt"},
        {"delete-file .", "it is a folder"},
        {"write-file LastZEKDir/inner x", "LastZEKDir"},
        {"read-only Missing.txt on", "Missing.txt"},
    };
    for (const Case& c : cases) {
        // A file command that cannot do its work is a script error, because it prepares the test
        // and does not check the program.
        const RunResult wrong = run(std::string("cd $DIR/EAW\n") + c.steps + "\n");
        EXPECT_EQ(wrong.outcome, Outcome::ScriptError) << c.steps << "\n" << wrong.err;
        EXPECT_TRUE(has(wrong.err, c.reason)) << c.steps << "\n" << wrong.err;
        (void)clearAttributes(dir.path("EAW/LastZEKDir"));
        // A failed command must leave the content alone. The read-only mark is cleared beforehand,
        // since the folder is shared by the cases and the mark would spoil the next one.
        EXPECT_EQ(dir.read("EAW/LastZEKDir"), "None") << c.steps;
    }
    // Without cd there is no game folder to resolve the relative name against.
    EXPECT_EQ(run("write-file a.txt x\n").outcome, Outcome::ScriptError);
}

// The path to the folder may be in any spelling, but the names of its entries must match exactly.
// Their order is free, names that start with a dot count too, and a check without names asks for
// an empty folder.
TEST_F(InterpreterTest, AFolderHoldsExactlyTheEntriesNamed) {
    dir.createFile("EAW/SAVEDATA/Default1.msn");
    dir.createFile("EAW/SAVEDATA/.hidden");
    dir.createDir("EAW/SAVEDATA/Pilots");
    dir.createDir("EAW/Empty");
    struct Case {
        const char* check;
        bool holds;
    };
    const Case cases[] = {
        {"expect-folder savedata Pilots .hidden Default1.msn", true},
        {"expect-folder $DIR/EAW/Empty", true},
        {"expect-folder Empty x", false},
        {"expect-folder savedata Pilots Default1.msn", false},
        {"expect-folder savedata Pilots .hidden Default1.msn x", false},
        {"expect-folder savedata Pilots .hidden DEFAULT1.MSN", false},
        {"expect-folder savedata/Default1.msn", false},
        {"expect-folder Missing", false},
    };
    for (const Case& c : cases) {
        const RunResult r = run(std::string("cd $DIR/EAW\n") + c.check);
        EXPECT_EQ(r.outcome, c.holds ? Outcome::Passed : Outcome::ExpectationFailed)
            << c.check << "\n"
            << r.err;
    }
    // The names are given out of order and with one in the wrong case, to show that both lists are
    // sorted and that missing and extra names are told apart. A name that differs only in case
    // gets its own hint.
    const RunResult r = run("cd $DIR/EAW\nexpect-folder SaveData Default1.MSN Pilots Pilot2\n");
    EXPECT_TRUE(has(r.err, "expected: \"Default1.MSN\" \"Pilot2\" \"Pilots\"\n")) << r.err;
    EXPECT_TRUE(has(r.err, "actual:   \".hidden\" \"Default1.msn\" \"Pilots\"\n")) << r.err;
    EXPECT_TRUE(has(r.err, "missing: \"Default1.MSN\" \"Pilot2\"\n")) << r.err;
    EXPECT_TRUE(has(r.err, "extra:   \".hidden\" \"Default1.msn\"\n")) << r.err;
    EXPECT_TRUE(has(r.err, "\"Default1.MSN\" is there as \"Default1.msn\"")) << r.err;
    // A file in place of the folder is reported as such, not as an empty folder.
    const RunResult file = run("cd $DIR/EAW\nexpect-folder SAVEDATA/Default1.msn\n");
    EXPECT_TRUE(has(file.err, "expected: a folder\n  actual:   a file")) << file.err;
}

// Compares content only, so the file names and folders may differ. If either side is absent or the
// second is a folder, the check fails as an expectation and not as a script error.
TEST_F(InterpreterTest, TwoFilesAreTheSameByteForByte) {
    dir.createFile("EAW/Savedata/a.msn", std::string("\x00\x01\x02", 3));
    dir.createFile("ZEK/C-Battle/A.MSN", std::string("\x00\x01\x02", 3));
    dir.createFile("ZEK/C-Battle/b.msn", std::string("\x00\x07\x02\x03", 4));
    struct Case {
        const char* check;
        bool holds;
    };
    const Case cases[] = {
        {"expect-file savedata/A.msn same ../zek/c-battle/a.msn", true},
        {"expect-file Savedata/a.msn same $DIR/ZEK/C-Battle/A.MSN", true},
        {"expect-file Savedata/a.msn same ../ZEK/C-Battle/b.msn", false},
        {"expect-file Savedata/a.msn same ../ZEK/C-Battle/none.msn", false},
        {"expect-file Savedata/a.msn same ../ZEK/C-Battle", false},
        {"expect-file Savedata/none.msn same Savedata/a.msn", false},
    };
    for (const Case& c : cases) {
        const RunResult r = run(std::string("cd $DIR/EAW\n") + c.check);
        EXPECT_EQ(r.outcome, c.holds ? Outcome::Passed : Outcome::ExpectationFailed)
            << c.check << "\n"
            << r.err;
    }
    // The files hold 00 01 02 and 00 07 02 03. They differ at byte 1, counted from 0, and in
    // length, so the report gives both sizes.
    const RunResult r = run("cd $DIR/EAW\nexpect-file Savedata/a.msn same ../ZEK/C-Battle/b.msn\n");
    EXPECT_TRUE(has(r.err, "3 bytes, the first difference at byte 1")) << r.err;
    EXPECT_TRUE(has(r.err, "expected: the 4 bytes of")) << r.err;
}

// What print writes can be pasted after expect. The script's $$ is one dollar in the caption and
// is doubled again on the way out, \x01 comes back as an escape, and numbers and Booleans are
// quoted as well.
TEST_F(InterpreterTest, PrintWritesAnExpectThatHolds) {
    const RunResult r = started(
        "set Main.Label1.Caption \"a\\r\\n$$b\\x01\"\n"
        "print Main.Label1.Caption\n"
        "print Main.Grid1.Rows\n"
        "print Other.Loaded\n");
    EXPECT_EQ(r.outcome, Outcome::Passed) << r.err;
    EXPECT_EQ(r.out,
              "Main.Label1.Caption \"a\\r\\n$$b\\x01\"\n"
              "Main.Grid1.Rows \"4\"\n"
              "Other.Loaded \"False\"\n");
}

// Paths are taken from the folder given by cd, in any case and with either kind of slash. None of
// the checks needs a running program, so these scripts leave out start.
TEST_F(InterpreterTest, FilesAreCheckedFromTheGameFolderCaseBlind) {
    dir.createFile("EAW/LastZEKDir", "None\r\n");
    dir.createFile("EAW/Savedata/Default1.MSN", std::string("\x00\x01\x02\x03", 4));
    dir.createFile("ZEK/FoldersLoaded.txt");
    struct Case {
        const char* check;
        bool holds;
    };
    // Default1.MSN holds the bytes 00 to 03. Offset 1 with 0102 matches, 0x2 shows that the offset
    // may be hexadecimal, and 0304 at offset 3 fails because only one byte is left. A folder
    // exists but has no size to compare, and an absent file is not the same as an empty one.
    const Case cases[] = {
        {"expect-file LastZEKDir exists", true},
        {"expect-file lastzekdir exists", true},
        {"expect-file LastZEKDir absent", false},
        {"expect-file LDRsLoaded.txt absent", true},
        {"expect-file LDRsLoaded.txt exists", false},
        {"expect-file Savedata exists", true},
        {"expect-file Savedata absent", false},
        {"expect-file Savedata size 0", false},
        {"expect-file LastZEKDir size 6", true},
        {"expect-file LastZEKDir size 4", false},
        {"expect-file LastZEKDir text \"None\\r\\n\"", true},
        {"expect-file LastZEKDir text None", false},
        {"expect-file SAVEDATA\\default1.msn bytes 1 0102", true},
        {"expect-file savedata/DEFAULT1.msn bytes 0x2 \"02 03\"", true},
        {"expect-file Savedata/Default1.MSN bytes 3 0304", false},
        {"expect-file Savedata/Default1.MSN bytes 0 FF", false},
        {"expect-file ../ZEK/FoldersLoaded.txt size 0", true},
        {"expect-file $DIR/zek/foldersloaded.TXT size 0", true},
        {"expect-file Missing.txt text \"\"", false},
    };
    for (const Case& c : cases) {
        const RunResult r = run(std::string("cd $DIR/EAW\n") + c.check);
        EXPECT_EQ(r.outcome, c.holds ? Outcome::Passed : Outcome::ExpectationFailed)
            << c.check << "\n"
            << r.err;
    }
}

// Checks the wording of the reports, since a failing script is mended from these alone.
TEST_F(InterpreterTest, FileMismatchesSayWhatWasFound) {
    dir.createFile("EAW/data.bin", std::string("\x10\x20\x30", 3));
    const RunResult text = run("cd $DIR/EAW\nexpect-file data.bin text abc\n");
    // The bytes 10 20 30 read as text are a control character, a space and the digit 0, so only
    // the first is shown as an escape.
    EXPECT_TRUE(has(text.err, "actual:   \"\\x10 0\"")) << text.err;
    const RunResult bytes = run("cd $DIR/EAW\nexpect-file data.bin bytes 1 2031\n");
    EXPECT_TRUE(has(bytes.err, "expected: 20 31\n  actual:   20 30")) << bytes.err;
    // Two bytes from offset 2 would need a file of 4 bytes.
    const RunResult beyond = run("cd $DIR/EAW\nexpect-file data.bin bytes 2 3040\n");
    EXPECT_TRUE(has(beyond.err, "the file holds 3 bytes")) << beyond.err;
    dir.createFile("EAW/eaw.ini", "[EAW]\r\nRealism=5\r\nDisplayInfoSetting=2\r\nSpeech=1\r\n");
    const RunResult longText =
        run("cd $DIR/EAW\nexpect-file eaw.ini text "
            "\"[EAW]\\r\\nRealism=5\\r\\nDisplayInfoSetting=3\\r\\nSpeech=1\\r\\n\"\n");
    // The first line takes 7 bytes, the second 11 and DisplayInfoSetting= another 19, so the
    // differing digit is byte 37.
    EXPECT_TRUE(has(longText.err,
                    "first difference at byte 37: expected \"3\\r\\nSpeech=1\\r\\n\", "
                    "found \"2\\r\\nSpeech=1\\r\\n\""))
        << longText.err;
    // Even a check of a file needs cd first when the path is relative, and leaving it out is the
    // script's mistake.
    const RunResult relative = run("expect-file data.bin exists\n");
    EXPECT_EQ(relative.outcome, Outcome::ScriptError) << relative.err;
}

}  // namespace
}  // namespace zek::script
