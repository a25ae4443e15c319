/*
 * Checks the life of forms in an Application: loading on first use, unloading, ending the program,
 * reporting errors and finding controls. The fixture registers factories by name; asking app for a
 * form builds it, runs its Load handler and returns the same object until it is unloaded. Handlers
 * write to a Journal owned by the test, whose entries show the order of events. Calls made inside
 * dispatch behave as in an event: an unloaded form is destroyed once the event is over, and an
 * error that escapes becomes a message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/controls.h"
#include "platform/desktop/scripted_desktop.h"

namespace zek::platform {
namespace {

// What the forms of one test did, kept outside them because unloading destroys them.
struct Journal {
    int created = 0;
    int destroyed = 0;
    std::vector<std::string> events;
};

struct MainForm : Form {
    // Handlers are attached here, and Load runs once construction is complete. They write
    // this->app() because the parameter app hides the member function of that name.
    MainForm(Application& app, Journal& journal) : Form(app, "frmMain"), journal_(journal) {
        ++journal_.created;
        setCaption("ZEK Selector");
        status.setCaption("Ready");
        onLoad = [this] {
            // The controls stand with their design values when Load runs.
            Control* found = findControl("lblStatus");
            journal_.events.push_back("Load " + (found ? found->caption() : "<none>"));
        };
        onUnload = [this] { journal_.events.push_back("Unload " + caption()); };
        // The entry takes in the destroyed count in the middle of the handler. A 0 there proves
        // that the form outlives its own unloading until the event ends.
        close.onClick = [this] {
            this->app().unload("frmMain");
            // Still running inside the unloaded form: its members must stay usable.
            status.setCaption("closing");
            journal_.events.push_back("after unload: " + status.caption() + ", destroyed " +
                                      std::to_string(journal_.destroyed));
        };
        quit.onClick = [this] {
            this->app().end();
            status.setCaption("ended");
            journal_.events.push_back("after end: " + status.caption());
        };
    }
    // The count is the one trace of the destruction that a test can still read afterwards.
    ~MainForm() override { ++journal_.destroyed; }

    Label status{*this, "lblStatus"};
    CommandButton close{*this, "cmdClose"};
    CommandButton quit{*this, "cmdQuit"};
    ControlArray<OptionButton> options{*this, "Option13"};
    ControlArray<CommandButton> buttons{*this, "Command3"};
    Grid grid{*this, "MSFlexGrid1"};

  private:
    Journal& journal_;
};

// Leaves created and destroyed alone and has no Load handler, so those counts and the Load entries
// speak for MainForm alone.
struct OtherForm : Form {
    OtherForm(Application& app, Journal& journal) : Form(app, "Form2"), journal_(journal) {
        onUnload = [this] { journal_.events.push_back("Unload Form2"); };
    }

  private:
    Journal& journal_;
};

struct FormsTest : ::testing::Test {
    ScriptedDesktop desktop;
    Application app{desktop};
    Journal journal;

    // The factories are only stored here; created stays 0 until a test first asks for a form.
    FormsTest() {
        app.registerForm("frmMain", [this](Application& a) -> std::unique_ptr<Form> {
            return std::make_unique<MainForm>(a, journal);
        });
        app.registerForm("Form2", [this](Application& a) -> std::unique_ptr<Form> {
            return std::make_unique<OtherForm>(a, journal);
        });
    }
    // Loads the form if needed. After an unload a test must call this again, because the earlier
    // reference then points to a destroyed object.
    MainForm& main() { return app.form<MainForm>("frmMain"); }
};

TEST_F(FormsTest, AFormLoadsOnFirstUseAndLoadRunsOnce) {
    EXPECT_EQ(app.loadedForm("frmMain"), nullptr);
    EXPECT_FALSE(app.isLoaded("FRMMAIN"));
    // Neither loadedForm nor isLoaded may run the factory.
    EXPECT_EQ(journal.created, 0);  // asking never loads

    Form& first = app.form("FRMMAIN");  // names are case-blind
    Form& again = app.form("frmmain");
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(app.loadedForm("frmMain"), &first);
    EXPECT_EQ(journal.created, 1);
    EXPECT_EQ(journal.events, std::vector<std::string>{"Load Ready"});
    EXPECT_FALSE(first.visible());  // loading does not show
    EXPECT_FALSE(app.isLoaded("Form2"));
    EXPECT_THROW(app.form("NoSuchForm"), RuntimeError);
}

TEST_F(FormsTest, UnloadRunsUnloadAndTheNextLoadStartsFromTheDesign) {
    MainForm& form = main();
    form.show();
    form.setCaption("Changed at run time");
    form.status.setCaption("Busy");
    form.grid.setRows(10);
    // Outside dispatch there is no event to wait for, so the form is gone when the call returns.
    // Its Unload handler runs before that and still reads the changed caption.
    app.unload("frmMain");
    EXPECT_EQ(app.loadedForm("frmMain"), nullptr);
    EXPECT_EQ(journal.destroyed, 1);

    MainForm& reloaded = main();
    EXPECT_EQ(reloaded.caption(), "ZEK Selector");
    EXPECT_EQ(reloaded.status.caption(), "Ready");
    // The 10 rows set above went with the old object; a new grid has 2.
    EXPECT_EQ(reloaded.grid.rows(), 2);
    EXPECT_FALSE(reloaded.visible());
    EXPECT_EQ(journal.events,
              (std::vector<std::string>{"Load Ready", "Unload Changed at run time", "Load Ready"}));
    app.unload("Form2");  // not loaded: nothing happens
    EXPECT_EQ(journal.events.size(), 3u);
}

TEST_F(FormsTest, AHandlerThatUnloadsItsOwnFormRunsToItsEnd) {
    MainForm& form = main();
    app.dispatch([&form] { form.close.playerClick(); });
    EXPECT_EQ(journal.events.back(), "after unload: closing, destroyed 0");
    EXPECT_EQ(journal.destroyed, 1);  // discarded once the event was over
    EXPECT_EQ(app.loadedForm("frmMain"), nullptr);
    EXPECT_TRUE(app.lastUnhandledError().empty());
    EXPECT_TRUE(desktop.messages().empty());
}

TEST_F(FormsTest, AnUnloadHandlerThatUnloadsOrEndsRunsOnce) {
    MainForm& form = main();
    int unloads = 0;
    // Replaces the handler from the constructor, so this test adds no Unload entries to the
    // journal. The inner unload must be ignored, or the handler would call itself without end.
    form.onUnload = [this, &unloads] {
        ++unloads;
        app.unload("frmMain");  // the window unloading itself again
    };
    app.dispatch([this] { app.unload("frmMain"); });
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(app.isLoaded("frmMain"));
    EXPECT_EQ(journal.destroyed, 1);

    MainForm& again = main();
    unloads = 0;
    // end() also unloads forms, and this one is in the middle of unloading; its handler must not
    // start a second time.
    again.onUnload = [this, &unloads] {
        ++unloads;
        app.end();  // the program ends from the Unload handler
    };
    app.dispatch([this] { app.unload("frmMain"); });
    EXPECT_EQ(unloads, 1);
    EXPECT_TRUE(app.ended());
    EXPECT_FALSE(app.isLoaded("frmMain"));
    EXPECT_EQ(journal.destroyed, 2);
    EXPECT_TRUE(desktop.messages().empty());
}

TEST_F(FormsTest, EndUnloadsEveryFormAndStopsEvents) {
    MainForm& form = main();
    app.form("Form2");
    app.dispatch([&form] { form.quit.playerClick(); });
    EXPECT_TRUE(app.ended());
    EXPECT_TRUE(desktop.processEnded());
    EXPECT_FALSE(app.isLoaded("frmMain"));
    EXPECT_FALSE(app.isLoaded("Form2"));
    // Two forms were loaded, but Form2 does not count its destruction.
    EXPECT_EQ(journal.destroyed, 1);
    // The order the forms unload in is free.
    EXPECT_EQ(journal.events.size(), 4u);
    EXPECT_EQ(journal.events.front(), "Load Ready");
    EXPECT_EQ(journal.events.back(), "after end: ended");
    EXPECT_NE(std::find(journal.events.begin(), journal.events.end(), "Unload ZEK Selector"),
              journal.events.end());
    EXPECT_NE(std::find(journal.events.begin(), journal.events.end(), "Unload Form2"),
              journal.events.end());

    bool ran = false;
    // Once the program has ended, dispatch drops the action without running it.
    app.dispatch([&ran] { ran = true; });
    EXPECT_FALSE(ran);
}

TEST_F(FormsTest, DispatchReportsAnUnhandledErrorOnceAndGoesOn) {
    MainForm& form = main();
    // The grid has 2 rows, so row 99 raises run-time error 9, which nothing in the handler
    // catches.
    form.close.onClick = [&form] { (void)form.grid.textMatrix(99, 0); };
    app.dispatch([&form] { form.close.playerClick(); });
    ASSERT_EQ(desktop.messages().size(), 1u);
    EXPECT_FALSE(app.lastUnhandledError().empty());
    // lastUnhandledError holds the text without the number in front, so it is a part of the
    // message and not equal to it.
    EXPECT_NE(desktop.messages()[0].text.find(app.lastUnhandledError()), std::string::npos);
    EXPECT_EQ(desktop.messages()[0].icon, MessageIcon::Critical);
    EXPECT_EQ(desktop.messages()[0].text,
              "Run-time error '9': Subscript out of range: MSFlexGrid1.TextMatrix row 99");
    EXPECT_EQ(app.lastUnhandledErrorNumber(), 9);
    EXPECT_EQ(desktop.messages()[0].title, "");  // no title set: the desktop's own

    app.setTitle("ZEK Selector 45");
    form.quit.onClick = [] {
        // An Error of kind NotFound is reported as run-time error 53. The action and the path
        // supply the second line of the message.
        Error missing{"", ErrorKind::NotFound, "read", "C:\\EAW\\KC"};
        raise(missing);
    };
    app.dispatch([&form] { form.quit.playerClick(); });
    ASSERT_EQ(desktop.messages().size(), 2u);
    EXPECT_EQ(desktop.messages()[1].title, "ZEK Selector 45");
    EXPECT_EQ(
        desktop.messages()[1].text,
        "Run-time error '53': File not found\r\nCould not read C:\\EAW\\KC: it does not exist.");
    EXPECT_EQ(app.lastUnhandledErrorNumber(), 53);
    EXPECT_EQ(app.lastUnhandledError(),
              "File not found\r\nCould not read C:\\EAW\\KC: it does not exist.");

    // Two reported errors have not stopped the program: the next action runs and adds no message.
    bool ran = false;
    app.dispatch([&ran] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(desktop.messages().size(), 2u);
    EXPECT_FALSE(app.ended());
}

TEST_F(FormsTest, ControlArraysForwardEventsWithTheMemberIndex) {
    MainForm& form = main();
    // Both ends belong to the range, which gives members 0 to 4. The buttons have a gap on
    // purpose: indexes 2 and 7 make a count of 2, and index 3 raises an error.
    form.options.addRange(0, 4);
    form.buttons.add(2);
    form.buttons.add(7);
    std::vector<std::string> events;
    // Attached after the members were added and still reached by them. The handler reads the
    // option's value, so the entries also show that Click comes after the change.
    form.options.onClick = [&events, &form](int index) {
        events.push_back("Option13(" + std::to_string(index) + ") " +
                         (form.options[index].value() ? "on" : "off"));
    };
    form.buttons.onClick = [&events](int index) {
        events.push_back("Command3(" + std::to_string(index) + ")");
    };
    form.options[1].setValue(true);
    form.options[3].setValue(true);  // the members are siblings: 1 is cleared silently
    // The player's click selects 4 and silently clears 3, so no off entry appears.
    form.options[4].playerClick();
    form.buttons[7].playerClick();
    EXPECT_EQ(events, (std::vector<std::string>{"Option13(1) on", "Option13(3) on",
                                                "Option13(4) on", "Command3(7)"}));
    EXPECT_FALSE(form.options[1].value());
    EXPECT_FALSE(form.options[3].value());
    EXPECT_EQ(form.options.lbound(), 0);
    EXPECT_EQ(form.options.ubound(), 4);
    EXPECT_EQ(form.buttons.count(), 2);
    EXPECT_THROW(form.buttons[3], RuntimeError);
}

TEST_F(FormsTest, FindControlTakesArrayReferencesCaseBlind) {
    MainForm& form = main();
    form.options.addRange(0, 4);
    // The reference gives the member itself, so its address can be compared. The array name
    // without an index finds nothing, since the array is not a control.
    EXPECT_EQ(form.findControl("Option13(4)"), &form.options[4]);
    EXPECT_EQ(form.findControl("OPTION13(0)"), &form.options[0]);
    EXPECT_EQ(form.findControl("option13(2)"), &form.options[2]);
    EXPECT_EQ(form.findControl("LBLSTATUS"), &form.status);
    EXPECT_EQ(form.findControl("Option13(5)"), nullptr);
    EXPECT_EQ(form.findControl("Option13"), nullptr);
    EXPECT_EQ(form.findControl("cmdNothing"), nullptr);
    // A removed member must also leave the lookup, or the form would hand out a control that is
    // gone.
    form.options.remove(4);
    EXPECT_EQ(form.findControl("Option13(4)"), nullptr);
}

}  // namespace
}  // namespace zek::platform
