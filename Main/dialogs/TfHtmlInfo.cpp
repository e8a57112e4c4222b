// The information window.
#include "Main/dialogs/TfHtmlInfo.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// Wraps one text browser in a separate window, where show_page loads the address if it names an
// existing file and otherwise writes a one-line page linking to it.
TfHtmlInfo::TfHtmlInfo(QWidget* owner) : QWidget(owner, Qt::Window), browser(new QTextBrowser(this))
{
    setObjectName("fHtmlInfo");
    browser->setObjectName("browser");
    browser->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    resize(866, 632);
}

TfHtmlInfo::~TfHtmlInfo() = default;

void TfHtmlInfo::show_page(const std::string& address)
{
    const QString text = QString::fromStdString(address);
    if (QFileInfo::exists(text)) {
        browser->setSource(QUrl::fromLocalFile(text));
    } else {
        // Escaping keeps a quote in the address from ending the href early.
        const QString escaped = text.toHtmlEscaped();
        browser->setHtml("<p><a href=\"" + escaped + "\">" + escaped + "</a></p>");
    }
    setWindowTitle(text);
    if (!isVisible()) {
        show();
    }
}
