/*
 * Shows the RAW camera models the program lists as supported, grouped under their makers as HTML
 * in a read-only browser, with a combo box that narrows the page to one maker. The constructor
 * loads the model and maker lists once through CreateData. CreateText rebuilds the whole page from
 * the combo's current index each time the window is shown or the choice changes. The combo holds
 * the all-makers entry at index 0, a separator at 1 and the makers from index 2 on, so maker i
 * sits at index i + 2. The browser button saves the last built page to a file and opens it.
 */
#include "gui/windows/hdrrawformatwindow.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrcollapsible.h"
#include "gui/windows/hdrshortcutwindow.h"
#include "model/cameralist.h"
#include "model/programversion.h"
#include "platform/checkedsave.h"
#include "platform/desktop.h"

// Only the constructor reads this, so a replacement affects only windows built after it is set.
std::function<QSize()> HDRRawformatWindow::s_ScreenSize = [] {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
};

HDRRawformatWindow::HDRRawformatWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Rawformat Window Title"));

    // The same proportions as the shortcut list: 70 % of the screen width, half as high.
    const QSize size = HDRShortcutWindow::BrowserSize(s_ScreenSize());
    m_iTextWidth = size.width();
    m_iTextHeight = size.height();

    // Must run before the combo is filled below, because m_lstProducers supplies its items.
    CreateData();

    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pMainLayout->addLayout(column);

    auto* filter = new QHBoxLayout();
    filter->setAlignment(Qt::AlignCenter);
    column->addLayout(filter);
    m_pProducerLabel = new QLabel(tr("Hersteller:"), this);
    filter->addWidget(m_pProducerLabel);
    m_pProducerComboBox = new GUI::CComboBox(nullptr, false);
    m_pProducerComboBox->setFixedWidth(200);
    m_pProducerComboBox->setToolTip(GUI::KitTooltip(tr("Tooltip Hersteller wählen")));
    filter->addWidget(m_pProducerComboBox);

    HDRShortcutWindow::AddListWithButtons(
        this, column, size, {tr("im Browser öffnen"), tr("Tooltip Rawformat im Browser öffnen")},
        {tr("Schließen"), tr("Rawformat Window verlassen")}, &m_pTextBrowser, &m_pBrowserButton, &m_pConfirmButton);

    // CreateText depends on this layout: index 0 means no filter, index 1 is the separator, and
    // makers follow.
    m_pProducerComboBox->addItem(tr("alle Hersteller"));
    m_pProducerComboBox->insertSeparator(1);
    m_pProducerComboBox->addItems(m_lstProducers);
    m_pProducerComboBox->setMaxVisibleItems(30);

    // Connected only after the items are added, so filling the combo triggers no rebuild; the
    // first page comes from showEvent.
    connect(m_pProducerComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HDRRawformatWindow::producerSelected);
    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRRawformatWindow::browserClicked);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRRawformatWindow::confirmClicked);
}

void HDRRawformatWindow::CreateData()
{
    // The list is appended to, so a second call to CreateData would list every model twice.
    m_lstModels += SupportedCameraModels();
    m_lstProducers = CameraProducers(m_lstModels);
}

void HDRRawformatWindow::CreateText()
{
    // Index 0 lists all makers. Index 1, the separator, matches no maker and leaves only the
    // title. An index n of 2 or more shows maker n - 2 alone.
    const int current = m_pProducerComboBox->currentIndex();
    m_strText.clear();
    m_strText += QStringLiteral("<center><p><font size=6><b>") + tr("Rawformat Title") +
                 QStringLiteral(" (%1)</b></font></p></center>").arg(m_lstModels.size());
    m_strText += QStringLiteral("<center><p><font size=5>") + nevko::ProgramTitleLine() +
                 QStringLiteral("</font></p></center>");
    if (current != 0 && current - 2 >= 0 && current - 2 < m_lstProducers.size())
        m_strText += QStringLiteral("<br><center><p><font size=6><i>") + tr("Suchfilter") + QStringLiteral(": ") +
                     m_lstProducers.at(current - 2) + QStringLiteral("</i></font></p></center>");

    for (int i = 0; i < m_lstProducers.size(); ++i) {
        if (current != 0 && i + 2 != current)
            continue;
        const QString& producer = m_lstProducers.at(i);
        // A maker's count is known only after its models are listed, so the heading gets a
        // placeholder that is replaced after counting. For maker 3, KEY_MODEL_3 becomes its count.
        // The replace scans the whole text, but later makers' placeholders are not yet appended,
        // so KEY_MODEL_1 is never found inside KEY_MODEL_10.
        const QString placeholder = QString::asprintf("KEY_MODEL_%d", i);
        m_strText += QStringLiteral("<br><center><p><font size=6><u>") + producer + QStringLiteral(" (") +
                     placeholder + QStringLiteral(")</u></font></p></center>");
        m_strText += QStringLiteral("<center><font size=5>");
        const QString prefix = CameraProducerOf(producer);
        int count = 0;
        for (const QString& model : m_lstModels) {
            // A model belongs to a maker when its name starts with the prefix CameraProducerOf
            // returns for that maker, compared case-sensitively.
            if (!model.startsWith(prefix, Qt::CaseSensitive))
                continue;
            m_strText += QStringLiteral("<p>") + CameraModelShownName(model) + QStringLiteral("</p>");
            ++count;
        }
        m_strText.replace(placeholder, QString::number(count), Qt::CaseInsensitive);
        m_strText += QStringLiteral("</font></center>");
    }
    m_pTextBrowser->setText(m_strText);
}

void HDRRawformatWindow::showEvent(QShowEvent* event)
{
    CreateText();
    QDialog::showEvent(event);
}

void HDRRawformatWindow::producerSelected(int /*index*/)
{
    CreateText();
}

void HDRRawformatWindow::browserClicked()
{
    const QString path = HDRCollapsible::UserFolder() + QStringLiteral("rawformat.html");
    // m_strText is the page last built by CreateText, so the file matches the current filter;
    // unlike the shortcut page, no byte-order mark is written.
    const QByteArray page = (QStringLiteral("<font face=Arial,Verdana>") + m_strText + QLatin1Char('\n')).toUtf8();
    if (!nevko::platform::SaveFileChecked(path, page))
        return;
    nevko::platform::openUrl(QUrl::fromLocalFile(path).toString());
}

void HDRRawformatWindow::confirmClicked()
{
    close();
}

void HDRRawformatWindow::CloseControlled()
{
    reject();
}

void HDRRawformatWindow::done(int r)
{
    QDialog::done(r);
}
