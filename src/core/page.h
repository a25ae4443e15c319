#pragma once

#include "platform/controls/controls.h"

namespace zek::core {

class MainWindow;
class Program;

/// Where a page stands on the main window: its tab (none for the command row and the
/// invisibles) and its share of the tab when several pages share one, top to bottom.
struct PagePlace {
    int tab = -1;
    int index = 0;
    int count = 1;
};

/// The short names of the control kinds that pages and behaviours declare.
struct ControlKinds {
    using Button = platform::CommandButton;
    using Check = platform::CheckBox;
    using Option = platform::OptionButton;
    using Label = platform::Label;
    using Text = platform::TextBox;
    using Frame = platform::Frame;
    using Image = platform::Image;
    using List = platform::ListBox;
    using FileList = platform::FileListBox;
    using DirList = platform::DirListBox;
    using Grid = platform::Grid;
    template <typename T>
    using Array = platform::ControlArray<T>;
};

/// A group of the main window's controls owned by one subsystem. A page holds its controls
/// as members constructed with the window (`Check1{window_, "Check1"}`), so that each
/// registers with the window by name, lays them out and wires their handlers.
class Page : public ControlKinds {
  public:
    explicit Page(MainWindow& window);
    virtual ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    MainWindow& window() const { return window_; }
    Program& program() const;

  protected:
    MainWindow& window_;

  public:
    /// The window's tab control, which the pages sit on.
    platform::TabControl& SSTab1;
};

/// A subsystem's behaviour over pages of the window (its own, and the hooks, ports and events
/// through which it meets the others): it takes no place of its own on a tab, at most a few
/// controls it sets on its pages. The window keeps it from its attachment, after every page
/// is built, to its own end.
class Behaviour : public ControlKinds {
  public:
    explicit Behaviour(MainWindow& window);
    virtual ~Behaviour();
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    MainWindow& window() const { return window_; }
    Program& program() const;

  protected:
    MainWindow& window_;
};

}  // namespace zek::core
