// TfHtmlInfo: the information window of the help menu. A local page is shown
// in the window; a web address is offered as a link to the desktop's browser.
#pragma once

#include <QWidget>

#include <string>

class QTextBrowser;

class TfHtmlInfo : public QWidget
{
public:
    explicit TfHtmlInfo(QWidget* owner);
    ~TfHtmlInfo() override;

    // Shows the window when it is not visible.
    void show_page(const std::string& address);

    QTextBrowser* browser;
};
