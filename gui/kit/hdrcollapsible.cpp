/*
 * Builds a group box whose content layout holds a clickable header (arrow label and bold title)
 * first and then whatever the Add and Insert methods append. A header click reaches Collapse
 * through collapseClicked; Collapse shows or hides the hide-list widgets, zeroes or restores the
 * remembered layout margins, swaps the arrow icon and emits collapse. EnableCollapse forces the
 * box open and later brings back the earlier state. The static helpers store the opened state per
 * key in an INI file in the user folder, opening a new QSettings on each call.
 */
#include "gui/kit/hdrcollapsible.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

#include "gui/kit/hdrdialogs.h"
#include "kit/userfolder.h"
#include "runtime/stylesheetcodes.h"
#include "runtime/themeicon.h"

namespace {

const int kAllStyleGroups = 0x7fffffff;
const int kListReserve = 256;

const char* const kTitleStyleEnabled =
    "QLabel { font-size: STYLE_FONTSIZEHEADLINE; font-weight: bold; } QLabel:hover { color: #STYLE_TEXTCOLOR-4; }";
const char* const kTitleStyleDisabled =
    "QLabel { font-size: STYLE_FONTSIZEHEADLINE; font-weight: bold; } QLabel:hover { color: #STYLE_TEXTCOLOR-1; }";

// Expands the style codes in a style-sheet template, passing all group bits, before the result is
// applied to a widget.
QString Styled(const char* text)
{
    return ReplaceStyleSheetCodes(QString::fromLatin1(text), kAllStyleGroups);
}

}  // namespace

// ---- HDRCollapsibleHeader ----------------------------------------------------------------

HDRCollapsibleHeader::HDRCollapsibleHeader(QWidget* parent)
    : QWidget(parent)
{
}

// Emits clicked on the press of any mouse button, after the base handling, so the box toggles
// without waiting for the release.
void HDRCollapsibleHeader::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    emit clicked();
}

// ---- HDRCollapsible ----------------------------------------------------------------------

HDRCollapsible::HDRCollapsible(QWidget* parent, Qt::WindowFlags flags)
    : QGroupBox(parent)
{
    if (flags != Qt::WindowFlags())
        setWindowFlags(flags);
    m_HideList.reserve(kListReserve);
    m_MarginLayouts.reserve(kListReserve);
    m_RememberedMargins.reserve(kListReserve);

    m_pContentLayout = new QVBoxLayout(this);
    m_pContentLayout->setAlignment(Qt::AlignTop);
    m_pContentLayout->setSpacing(3);
    // These margins match the opened values in updateContentsMargins; the bottom margin shrinks to
    // 2 while collapsed.
    m_pContentLayout->setContentsMargins(11, 2, 11, 11);

    m_pHeader = new HDRCollapsibleHeader(this);
    m_pHeaderLayout = new QHBoxLayout(m_pHeader);
    m_pHeaderLayout->setContentsMargins(0, 0, 0, 0);
    m_pHeaderLayout->setSpacing(0);
    m_pHeaderLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The header is the first item of the content layout, so it stays above every widget and
    // layout added later.
    m_pContentLayout->addWidget(m_pHeader);
    connect(m_pHeader, &HDRCollapsibleHeader::clicked, this, &HDRCollapsible::collapseClicked);

    m_pArrowLabel = new QLabel(m_pHeader);
    m_pArrowLabel->setFixedSize(22, 22);
    m_pArrowLabel->setAlignment(Qt::AlignCenter);
    m_pHeaderLayout->addWidget(m_pArrowLabel);
    // SetIcon writes into the arrow label, so it can only run once that label exists;
    // SetTitleStyle below has the same need for the title label.
    SetIcon();

    m_pTitleLabel = new QLabel(m_pHeader);
    m_pTitleLabel->setFixedWidth(200);
    m_pTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetTitleStyle(true);
    m_pHeaderLayout->addWidget(m_pTitleLabel);
}

HDRCollapsible::~HDRCollapsible() = default;

void HDRCollapsible::SetHeader(const QString& text)
{
    m_pTitleLabel->setText(text);
}

void HDRCollapsible::TransferTooltipToTitle()
{
    m_pTitleLabel->setToolTip(toolTip());
    setToolTip(QString());
}

void HDRCollapsible::AddWidget(QWidget* widget, bool addToLayout, bool addToHideList)
{
    if (!widget)
        return;
    // A widget that is only on the hide list is shown or hidden by Collapse but placed by the
    // caller; its visibility changes only at the next Collapse call.
    if (addToLayout)
        m_pContentLayout->addWidget(widget);
    if (addToHideList)
        m_HideList.append(widget);
}

void HDRCollapsible::AddWidgetToHideList(QWidget* widget)
{
    if (widget)
        m_HideList.append(widget);
}

void HDRCollapsible::InsertLayout(QLayout* layout, bool rememberMargins)
{
    if (!layout)
        return;
    m_pContentLayout->addLayout(layout);
    if (rememberMargins)
    {
        m_MarginLayouts.append(layout);
        // The margins are captured now: m_RememberedMargins[i] belongs to m_MarginLayouts[i], and
        // Collapse(true) restores exactly these values.
        m_RememberedMargins.append(layout->contentsMargins());
    }
}

void HDRCollapsible::InsertSpacing(int pixels)
{
    m_pContentLayout->addSpacing(pixels);
}

QWidget* HDRCollapsible::AddVSpacer(int height, bool addToLayout, bool addToHideList)
{
    // Parented to the box, so the box owns and deletes it even when it is not put into the layout.
    QWidget* spacer = new QWidget(this);
    spacer->setFixedHeight(height);
    AddWidget(spacer, addToLayout, addToHideList);
    spacer->setStyleSheet(QStringLiteral("background: transparent;"));
    return spacer;
}

QWidget* HDRCollapsible::AddLineWidget(int spacing, bool addToLayout, bool addToHideList)
{
    QWidget* line = new QWidget(this);
    line->setFixedHeight(2);
    line->setStyleSheet(Styled("border: 1px outset #STYLE_BACKGROUND+3;"));
    AddWidget(line, addToLayout, addToHideList);
    // The spacer gets the same flags, so it hides and shows together with the line.
    if (spacing > 0)
        AddVSpacer(spacing, addToLayout, addToHideList);
    return line;
}

void HDRCollapsible::Collapse(bool open)
{
    if (!m_bCollapseEnabled)
        return;
    for (const QPointer<QWidget>& widget : m_HideList)
        if (widget)
            widget->setVisible(open);
    // A deleted layout becomes a null QPointer and is skipped; entries are never removed, so the
    // indices of the two vectors stay paired.
    for (int i = 0; i < m_MarginLayouts.size(); ++i)
    {
        QLayout* layout = m_MarginLayouts[i];
        if (!layout)
            continue;
        layout->setContentsMargins(open ? m_RememberedMargins[i] : QMargins(0, 0, 0, 0));
    }
    m_bOpened = open;
    SetIcon();
    updateContentsMargins();
    // Emitted on every call while collapsing is enabled, even when the state did not change.
    emit collapse();
}

void HDRCollapsible::SetModified(bool modified)
{
    if (modified == m_bModified)
        return;
    m_bModified = modified;
    SetIcon();
}

void HDRCollapsible::EnableCollapse(bool enable)
{
    if (enable == m_bCollapseEnabled)
        return;
    if (!enable)
    {
        SetTitleStyle(false);
        // The current state is saved first, and Collapse(true) must run while m_bCollapseEnabled
        // is still true, because Collapse returns at once when it is false.
        m_bOpenedWhileDisabled = m_bOpened;
        Collapse(true);
        m_bCollapseEnabled = false;
        m_pArrowLabel->hide();
    }
    else
    {
        SetTitleStyle(true);
        m_bCollapseEnabled = true;
        m_pArrowLabel->show();
        Collapse(m_bOpenedWhileDisabled);
    }
}

void HDRCollapsible::collapseClicked()
{
    if (m_bCollapseEnabled)
        Collapse(!m_bOpened);
}

QString HDRCollapsible::ArrowIconName() const
{
    // For example, an opened, modified box gives "CollapsableArrowUp_Changed" and a collapsed,
    // unmodified one gives "CollapsableArrowDown".
    QString name = m_bOpened ? QStringLiteral("CollapsableArrowUp") : QStringLiteral("CollapsableArrowDown");
    if (m_bModified)
        name += QStringLiteral("_Changed");
    return name;
}

void HDRCollapsible::SetIcon()
{
    GUI::InitDialogResources();  // the arrows are among the kit's dialog resources
    m_pArrowLabel->setPixmap(NevkoThemeIcon(ArrowIconName()).pixmap(16, 16));
}

void HDRCollapsible::updateContentsMargins()
{
    m_pContentLayout->setContentsMargins(11, 2, 11, m_bOpened ? 11 : 2);
}

void HDRCollapsible::SetTitleStyle(bool collapseEnabled)
{
    m_pTitleLabel->setStyleSheet(Styled(collapseEnabled ? kTitleStyleEnabled : kTitleStyleDisabled));
}

// ---- Remembered states -------------------------------------------------------------------

void HDRCollapsible::SetUserFolder(const QString& folder)
{
    Helper::SetUserFolder(folder);
}

QString HDRCollapsible::UserFolder()
{
    return Helper::UserFolder();
}

QString HDRCollapsible::SettingsFilePath()
{
    return UserFolder() + QStringLiteral("collapsibles.ini");
}

void HDRCollapsible::CollapsibleValueToSettings(const QString& key, bool opened)
{
    if (key.isEmpty())
        return;
    // Each call opens its own QSettings on the file; the value reaches the file no later than the
    // destruction of settings at the end of the call.
    QSettings settings(SettingsFilePath(), QSettings::IniFormat);
    settings.setValue(key, opened);
}

bool HDRCollapsible::CollapsibleValueFromSettings(const QString& key)
{
    if (key.isEmpty())
        return true;
    QSettings settings(SettingsFilePath(), QSettings::IniFormat);
    // A missing key reads as true, so a group with no stored state starts opened.
    return settings.value(key, true).toBool();
}

bool HDRCollapsible::CollapsibleValueContainsSettings(const QString& key)
{
    if (key.isEmpty())
        return false;
    QSettings settings(SettingsFilePath(), QSettings::IniFormat);
    return settings.contains(key);
}
