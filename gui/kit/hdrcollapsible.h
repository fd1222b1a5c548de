// Collapsible group box: a group box with a clickable header (arrow icon and bold title)
// that hides a chosen list of widgets and zeroes the margins of registered layouts when it
// collapses, and the remembered opened state of named groups in "collapsibles.ini" in the
// user folder. GUI thread only.
#pragma once

#include <QGroupBox>
#include <QLayout>
#include <QMargins>
#include <QPointer>
#include <QString>
#include <QVector>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// The clickable header row of an HDRCollapsible.
class HDRCollapsibleHeader : public QWidget
{
    Q_OBJECT
public:
    explicit HDRCollapsibleHeader(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class HDRCollapsible : public QGroupBox
{
    Q_OBJECT
public:
    explicit HDRCollapsible(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRCollapsible() override;

    // The title label shows text.
    void SetHeader(const QString& text);
    // Moves the group box's tooltip to the title label (the box's own becomes empty).
    void TransferTooltipToTitle();

    // addToLayout: append to the content layout; addToHideList: hidden while collapsed.
    void AddWidget(QWidget* widget, bool addToLayout, bool addToHideList);
    void AddWidgetToHideList(QWidget* widget);
    // Appends layout to the content layout; with rememberMargins its margins are zeroed
    // while collapsed and restored to their current values when opened.
    void InsertLayout(QLayout* layout, bool rememberMargins);
    void InsertSpacing(int pixels);
    // A transparent empty child of fixed height, added as AddWidget does. Returns it.
    QWidget* AddVSpacer(int height, bool addToLayout, bool addToHideList);
    // A 2-pixel line child, added as AddWidget does, followed by AddVSpacer(spacing) when
    // spacing > 0. Returns the line.
    QWidget* AddLineWidget(int spacing, bool addToLayout, bool addToHideList);

    // Opens (true) or collapses (false); nothing (no signal) while collapsing is disabled.
    void Collapse(bool open);
    bool IsOpened() const { return m_bOpened; }
    // Selects the "_Changed" arrow icons.
    void SetModified(bool modified);
    bool IsModified() const { return m_bModified; }
    // Disabling opens the box and hides the arrow; enabling restores the state kept at
    // disabling.
    void EnableCollapse(bool enable);
    bool IsCollapseEnabled() const { return m_bCollapseEnabled; }

    // Theme name of the arrow icon shown now ("CollapsableArrowUp", ...).
    QString ArrowIconName() const;

    QVBoxLayout* ContentLayout() const { return m_pContentLayout; }
    HDRCollapsibleHeader* Header() const { return m_pHeader; }
    QLabel* TitleLabel() const { return m_pTitleLabel; }
    QLabel* ArrowLabel() const { return m_pArrowLabel; }

    // ---- Remembered opened states: "collapsibles.ini" in the user folder ----------------
    // The main window's CollapsibleValue* methods forward here; keys are "group/name".

    // The user folder (Helper::SetUserFolder/Helper::UserFolder in kit/userfolder.h, which
    // these forward to): ends in "/", created when missing.
    static void SetUserFolder(const QString& folder);
    static QString UserFolder();
    // Full path of "collapsibles.ini".
    static QString SettingsFilePath();

    // Writes opened under key; an empty key writes nothing.
    static void CollapsibleValueToSettings(const QString& key, bool opened);
    // The stored state; true when the key is empty (the file is not read) or not stored.
    static bool CollapsibleValueFromSettings(const QString& key);
    // True when a non-empty key is stored.
    static bool CollapsibleValueContainsSettings(const QString& key);

signals:
    void collapse();

public slots:
    void collapseClicked();

private:
    void SetIcon();
    void updateContentsMargins();
    void SetTitleStyle(bool collapseEnabled);

    QVBoxLayout* m_pContentLayout = nullptr;
    HDRCollapsibleHeader* m_pHeader = nullptr;
    QHBoxLayout* m_pHeaderLayout = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pArrowLabel = nullptr;
    bool m_bOpened = true;
    bool m_bModified = false;
    bool m_bCollapseEnabled = true;
    bool m_bOpenedWhileDisabled = true;
    QVector<QPointer<QWidget>> m_HideList;
    QVector<QPointer<QLayout>> m_MarginLayouts;
    QVector<QMargins> m_RememberedMargins;
};
