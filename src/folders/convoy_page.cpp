/*
 * Connects the convoy panel to the sizes kept in the game folder. Each of the three sizes has a
 * label and a box that lead to the same write, which checks the typed text before storing it.
 * Reading and resetting go the other way and fill all the boxes, but only once the file work has
 * succeeded.
 */
#include "folders/convoy_page.h"

#include "core/program.h"

namespace zek::folders {

// The page's convoy panel is dereferenced at once, so it must exist before this part is built.
ConvoyPart::ConvoyPart(core::MainWindow& window, ScriptsPage& page)
    : core::Behaviour(window), panel_(*page.convoys) {
    struct Size {
        platform::Label& label;
        platform::TextBox& box;
        Convoy convoy;
    };
    for (const Size& size : {Size{panel_.Label41, panel_.Text12, Convoy::Ships},
                             Size{panel_.Label54, panel_.Text13, Convoy::TrainWagons},
                             Size{panel_.Label55, panel_.Text15, Convoy::Trucks}}) {
        // Copied so that the handlers can hold it by value: the list being looped over is gone by
        // the time a click arrives.
        const Convoy convoy = size.convoy;
        size.label.onClick = [this, convoy] { WriteConvoySize(convoy); };
        // Enter writes; the key goes on to the box as usual.
        size.box.onKeyPress = [this, convoy](int& key) {
            if (key == 13) {
                WriteConvoySize(convoy);
            }
        };
    }
    panel_.Label56.onClick = [this] { ReadConvoySizes(); };
    panel_.Label57.onClick = [this] { ResetConvoySizes(); };
    // A click on the frame's own surface puts it away for the rest of the run.
    panel_.Frame20.onClick = [this] { panel_.Frame20.setVisible(false); };
    panel_.Frame20.onDblClick = [this] { panel_.Frame20.setVisible(false); };
}

platform::TextBox& ConvoyPart::box(Convoy convoy) const {
    switch (convoy) {
        case Convoy::Ships:
            return panel_.Text12;
        case Convoy::TrainWagons:
            return panel_.Text13;
        case Convoy::Trucks:
            // Trucks share the final return, which also gives a value outside the enumerators a
            // box.
            break;
    }
    return panel_.Text15;
}

void ConvoyPart::WriteConvoySize(Convoy convoy) {
    // Text that yields no size ends in a warning; nothing is written and the box keeps what was
    // typed.
    auto size = convoySizeOf(box(convoy).text(), convoy);
    if (!size) {
        program().warn(size.error().describe());
        return;
    }
    if (auto status = writeConvoySize(program().state().EAWDir, convoy, *size); !status) {
        program().report(status.error());
    }
}

void ConvoyPart::ReadConvoySizes() {
    auto sizes = readConvoySizes(program().state().EAWDir);
    // Leaving here keeps the boxes as they were, so a failed read does not show a partial set of
    // sizes.
    if (!sizes) {
        program().report(sizes.error());
        return;
    }
    for (const ConvoyField& field : kConvoyFields) {
        // The enumerator's number is the index, so the order of the convoys must match the order
        // in which the sizes are returned.
        box(field.convoy).setText(convoySizeText((*sizes)[static_cast<std::size_t>(field.convoy)]));
    }
}

void ConvoyPart::ResetConvoySizes() {
    if (auto status = resetConvoySizes(program().state().EAWDir); !status) {
        program().report(status.error());
        return;
    }
    for (const ConvoyField& field : kConvoyFields) {
        // The defaults come from the same table that names the boxes, without reading the file
        // back.
        box(field.convoy).setText(convoySizeText(field.defaultSize));
    }
}

}  // namespace zek::folders
