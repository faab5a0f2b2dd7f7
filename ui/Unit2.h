// The text window TForm2 with its pages: the help page, the about page and the guide.
#pragma once

#include <string>
#include <string_view>

#include <QWidget>

#include "platform/TRichEdit.h"

namespace gangflur {

// The help page as RTF, with the seed and percentage of the last random labyrinth in small
// print at its end.
std::string HelpPageRtf(std::string_view lastMazeInfo);

// The about page as RTF; a line names where feedback goes when there is an address for it.
std::string AboutPageRtf(std::string_view feedbackAddress);

// The guide to the lab, the perfect mazes, the worksheets, the projector colours and the
// command line, as RTF.
std::string GuidePageRtf();

// A window of its own beside the main window, made hidden with it and kept for the whole run.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* owner);

    // "Hinweis": the help page, assembled anew at every showing.
    void ShowHelpPage();
    // "über": the about page.
    void ShowAboutPage();
    // "Suchlabor, Irrgärten und Arbeitsblätter ...": the guide.
    void ShowGuidePage();

    // The page, editable; nothing typed into it is kept.
    TRichEdit* RichEdit1 = nullptr;

private:
    // Replaces the shown page and brings the window to the front.
    void ShowPage(std::string_view rtf);
};

} // namespace gangflur
