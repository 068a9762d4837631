// The help viewer: a window of its own with a row of buttons (contents,
// back, the search field and its button), the topic's title and its text
// in a read-only view whose links lead to other topics. Escape closes it;
// it keeps its size and place while the program runs.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/help_page.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;

namespace vrk {

class JsonWriter;

class HelpViewer : public QWidget {
public:
    HelpViewer();
    // Shows page (the page shown until now goes onto the Back list while
    // the window is open); takeUser: the user works in the window now.
    void ShowPage(const HelpPage& page, HelpRequestHandler onRequest, bool takeUser);
    // Hides the window and forgets its Back list.
    void CloseViewer();
    const std::string& Title() const { return current_.page.title; }
    const std::string& Text() const { return current_.page.text; }
    // The user works in this window: it gets the keys (script mode).
    bool UserHere() const { return userHere_ && isVisible(); }
    void SetUserHere(bool here) { userHere_ = here; }
    // Called after the window has closed.
    void SetOnClosed(std::function<void()> onClosed) { onClosed_ = std::move(onClosed); }
    // The dump's `help` object.
    void WriteJson(JsonWriter& out) const;
    // Script mode: a click on a button (its exact caption) or on the
    // first link with that text, as the mouse gives it.
    bool UserClick(const std::string& ref, std::string& error);
    // Script mode: the user's resize of the window.
    void UserResize(int width, int height);
    // The columns of its font the text view shows without scrolling.
    int VisibleColumns() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    struct Shown {
        HelpPage page;
        HelpRequestHandler onRequest;
        int scroll = 0;  // the view's position when it was left
    };
    void Render();
    void Back();
    void Ask(HelpRequestKind kind, const std::string& text);
    void FollowLink(const QString& href);
    void FitWidth();
    double ColumnWidth() const;
    int SelectedLink() const;
    void Closed();

    QPushButton* contents_;
    QPushButton* back_;
    QLineEdit* search_;
    QPushButton* searchButton_;
    QLabel* heading_;
    QTextBrowser* view_;
    Shown current_;
    std::vector<Shown> history_;
    std::function<void()> onClosed_;
    bool userHere_ = false;
    bool fitted_ = false;     // the first page gave the window its size
    bool userSized_ = false;  // the user has resized it since: its size stays
    QSize requested_;         // the size the viewer itself asked for last
};

}  // namespace vrk
