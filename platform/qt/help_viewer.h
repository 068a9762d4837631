// The help viewer: a plain window with a read-only text view showing a
// help topic's title and text.
#pragma once

#include <QWidget>
#include <string>

class QLabel;
class QPlainTextEdit;

namespace vrk {

class HelpViewer : public QWidget {
public:
    HelpViewer();
    void ShowTopic(const std::string& title, const std::string& text);
    const std::string& Title() const { return title_; }
    const std::string& Text() const { return text_; }
    // The text view, for what shows a protocol in it (protocol_view.h).
    QPlainTextEdit* View() const { return view_; }

private:
    QLabel* heading_;
    QPlainTextEdit* view_;
    std::string title_;
    std::string text_;
};

}  // namespace vrk
