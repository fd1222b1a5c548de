// The supported-camera window: the RAW camera models the program names as supported
// (model/cameralist.h), grouped by maker as HTML, narrowed to one maker by a combo box, and
// a button that writes the shown list into "rawformat.html" in the user folder and opens it
// in the desktop's browser. The list only informs. GUI thread only.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

#include "gui/kit/hdrdialogs.h"

class QLabel;
class QPushButton;
class QShowEvent;
class QTextBrowser;

namespace GUI {
class CComboBox;
}

class HDRRawformatWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // Window title "Rawformat Window Title"; the maker combo ("alle Hersteller", a
    // separator, the makers), the list sized for the primary screen, the browser and close
    // buttons. Builds no text.
    explicit HDRRawformatWindow(QWidget* parent = nullptr);

    // Fills the model and maker lists; called once by the constructor.
    void CreateData();
    // Rebuilds the HTML for the combo's current choice and shows it.
    void CreateText();
    // Closes the window as a rejection (a new project starts while it is shown).
    void CloseControlled();

    // The size of the whole default screen (tests replace it); the primary screen's by
    // default, 1024 x 768 without one.
    static std::function<QSize()> s_ScreenSize;

    QLabel* m_pProducerLabel = nullptr;
    GUI::CComboBox* m_pProducerComboBox = nullptr;
    QTextBrowser* m_pTextBrowser = nullptr;
    QPushButton* m_pBrowserButton = nullptr;
    QPushButton* m_pConfirmButton = nullptr;
    QString m_strText;
    qint32 m_iTextWidth = 0;
    qint32 m_iTextHeight = 0;
    QStringList m_lstModels;
    QStringList m_lstProducers;

public slots:
    // Writes "<font face=Arial,Verdana>" and the shown text afresh into "rawformat.html" in
    // the user folder and opens it in the browser; a file that cannot be written opens
    // nothing and leaves the window as it is.
    void browserClicked();
    void confirmClicked();
    void producerSelected(int index);
    // Closes as a plain dialog: this window has no info area to hand back.
    void done(int r) override;

protected:
    // Builds the text, then shows as a plain dialog.
    void showEvent(QShowEvent* event) override;
};
