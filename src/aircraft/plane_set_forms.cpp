/*
 * Builds the small windows that open beside the plane-set table and registers those the edition
 * uses. The first two only lay out controls, which the plane-set page fills, moves and shows. The
 * skin selector also acts by itself: the page sets the file pattern and the table row, calls
 * FillSkinSelector and shows it, and its click handlers then preview a skin or write the chosen
 * one back into the main window's table. Hidden controls carry the pattern and the row between
 * these steps.
 */
#include "aircraft/plane_set_forms.h"

#include <algorithm>

#include "platform/files/listing.h"
#include "platform/files/paths.h"
#include "platform/text/basic.h"

namespace zek::aircraft {

namespace {

constexpr std::string_view kPictureMask = "mypic;skinpic;*.jpg;*.bmp;*.gif";
constexpr int kSelectorGridHeight = 4100;

}  // namespace

Form1::Form1(core::Program& program) : platform::Form(program, "Form1") {
    const bool borderless =
        program.edition().planeSetPictureWindow() == PlaneSetPictureWindow::Borderless;
    setFrame({.closeBox = !borderless,
              .minButton = false,
              .maxButton = false,
              .resizable = false,
              .toolWindow = !borderless,
              .showInTaskbar = false,
              .borderless = borderless});
    Image1.setStretch(true);
    Image1.setBorderStyle(1);
    if (borderless) {
        // The picture's border lies outside the window.
        move(0, 0, 5160, 3855);
        Image1.move(-60, -60, 5205, 3900);
        Text1.setVisible(false);
    } else {
        move(0, 0, 5355, 6855);
        Image1.move(60, 60, 5205, 3900);
        // The text starts one margin below the picture: 60 + 3900 + 60 = 4020.
        Text1.move(60, 4020, 5205, 2340);
        Text1.setMultiLine(true);
    }
}

Form3::Form3(core::Program& program) : platform::Form(program, "Form3") {
    setFrame({.closeBox = true,
              .minButton = false,
              .maxButton = false,
              .resizable = false,
              .toolWindow = true,
              .showInTaskbar = false});
    move(0, 0, 5355, 3855);
    Text1.move(60, 60, 5130, 3300);
    Text1.setMultiLine(true);
}

Form4::Form4(core::Program& program) : platform::Form(program, "Form4"), program_(program) {
    setCaption("Skin Selector");
    setFrame({.closeBox = true,
              .minButton = false,
              .maxButton = false,
              .resizable = false,
              .toolWindow = false,
              .showInTaskbar = false});
    move(0, 0, 8370, 4770);
    setBackColor(platform::rgb(0, 0, 0xC0));
    G.move(210, 180, 2775, kSelectorGridHeight);
    G.setCols(1);
    G.setFixedRows(0);
    G.setFixedCols(0);
    G.setRows(0);
    G.setBackColor(platform::rgb(0xC0, 0xC0, 0xFF));
    Image1.move(3090, 210, 5205, 3900);
    Image1.setStretch(true);
    Image1.setBorderStyle(1);
    Label1.move(210, 4170, 7950, 240);
    Label1.setCaption(
        "Click on a listed skin to view, and double click the picture to select the current one "
        "showing");
    Label1.setBackColor(platform::rgb(0, 0, 0xC0));
    Label1.setForeColor(platform::rgb(0xFF, 0xFF, 0xFF));
    // These four are never seen. The labels store the file mask and the table row as captions, and
    // the list boxes do the folder and file listing.
    for (platform::Control* hidden :
         std::initializer_list<platform::Control*>{&Label2, &LMR, &D, &F}) {
        hidden->setVisible(false);
    }

    G.onClick = [this] { ShowSelectorPicture(); };
    // One click already chooses and hides the window. Running the method again for a double click
    // writes the same skin into the same row.
    Image1.onClick = [this] { ChooseSelectorSkin(); };
    Image1.onDblClick = [this] { ChooseSelectorSkin(); };
}

// Setting F's path lists that folder through F's current pattern, so the pattern must be set
// before this call. ShowSelectorPicture replaces it with the picture mask, so each new opening has
// to set it again.
void Form4::FillSkinSelector() {
    D.setPath(platform::joinPath(program_.state().ZEKDir, "skinfolder"));
    G.setRows(0);
    for (int i = 0; i < D.listCount(); ++i) {
        const std::string folder = D.list(i);
        F.setPath(folder);
        if (F.listCount() > 0) {
            G.addItem(platform::fileNamePart(folder));
        }
    }
    // The grid shrinks to its rows plus 100, up to the full height: 10 rows of 240 give 2500,
    // while 20 rows would give 4900 and are held at 4100. An empty grid keeps the full height.
    int height = kSelectorGridHeight;
    if (G.rows() > 0) {
        height = std::min(kSelectorGridHeight, G.rowHeight(0) * G.rows() + 100);
    }
    G.setHeight(height);
}

void Form4::ShowSelectorPicture() {
    if (G.rows() == 0 || G.row() < 0) {
        return;
    }
    const std::string name = G.textMatrix(G.row(), 0);
    // The name becomes part of a path, so anything but a plain folder name is refused first.
    if (!platform::isPlainName(name)) {
        return;
    }
    F.setPath(platform::joinPath(platform::joinPath(program_.state().ZEKDir, "Skinfolder"), name));
    // Clearing first leaves the picture blank when the folder holds no file of the mask, instead
    // of keeping the previous skin's picture.
    Image1.setPicture("");
    F.setPattern(std::string(kPictureMask));
    if (F.listCount() > 0) {
        Image1.setPicture(platform::joinPath(F.path(), F.list(0)));
    }
}

void Form4::ChooseSelectorSkin() {
    // With no skin listed there is nothing to choose; the row keeps its skin.
    if (G.rows() == 0 || G.row() < 0) {
        return;
    }
    auto* sg = core::loadedControl<platform::Grid>(program_, "ZEKForm", "SG");
    // The row was stored as text when the window opened. Row 0 is the table's heading and is
    // refused, as is a row past the end; the window closes even when nothing was written.
    const int row = static_cast<int>(platform::Val(LMR.caption()));
    if (sg != nullptr && row >= 1 && row < sg->rows()) {
        sg->setTextMatrix(row, 1, G.textMatrix(G.row(), 0));
    }
    hide();
}

void registerForms(core::Program& program) {
    const Edition& edition = program.edition();
    if (!edition.hasPlaneSetTab()) {
        return;
    }
    // What is registered is a factory that keeps a reference to program, so program must outlive
    // it.
    program.registerForm(
        "Form1", [&program](platform::Application&) { return std::make_unique<Form1>(program); });
    // The page wires and opens Form3 under this same condition; the two have to change together.
    if (edition.planeSetPictureWindow() == PlaneSetPictureWindow::BorderedWithDetails) {
        program.registerForm("Form3", [&program](platform::Application&) {
            return std::make_unique<Form3>(program);
        });
    }
    if (edition.hasSkinSelector()) {
        program.registerForm("Form4", [&program](platform::Application&) {
            return std::make_unique<Form4>(program);
        });
    }
}

}  // namespace zek::aircraft
