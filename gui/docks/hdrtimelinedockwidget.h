// The undo timeline dock: one row per undo point of the current run, oldest on the left.
// Row i stands for undo folder i (the user folder's "temp<i>/"), numbered from 0 without
// gaps. A row shows the point's thumbnail, its text (date and time, or a note the user
// typed) and three buttons: load, edit the note, delete. Deleting a point removes its
// folder and renumbers the later ones so that rows and folders stay together; the title
// counts the points and shows the disk space they use and the space still free; old points
// are deleted automatically when there are too many or the disk runs short.
//
// The main window writes the undo folders and appends the rows; the dock reaches back into
// it through IDockHost (gui/docks/dockhost.h) and skips those calls while no host is set. GUI
// thread only.
#pragma once

#include <QDockWidget>
#include <QString>
#include <QVector>

class HDRExposureLabel;
class IDockHost;
class QCloseEvent;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QShowEvent;
class QWidget;

class HDRTimelineDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    // Allowed at the bottom only; closable, movable and floatable; minimum width 640,
    // fixed height 193; no rows; the title is the base title.
    HDRTimelineDockWidget(const QString& title, QWidget* parent = nullptr,
                          Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRTimelineDockWidget() override;

    // The main window's operations; null (the default): they are skipped.
    void SetHost(IDockHost* host) { m_pHost = host; }
    IDockHost* Host() const { return m_pHost; }

    // ---- rows ----------------------------------------------------------------------------
    // Appends a row for undo folder index with the 16-bit RGB thumbnail (width x height;
    // null: a row without picture), the row text (shown shortened beyond 27 characters)
    // and, with refreshTitle, a new title. The new row is the only checked one and is
    // scrolled into view. Processes pending events once so that the layout settles.
    void AddItem(const unsigned short* thumbnail, int width, int height, int index,
                 const QString& text, bool refreshTitle);
    // Removes every row unless the keep flag is set; in both cases the newest index becomes
    // -1, the keep flag is cleared and the title rebuilt.
    void Reset();
    // Deletes undo point index (an existing row): removes its folder through the host,
    // renames the later folders down by one, removes the row, lowers the host's undo level
    // and the newest index by one. When the folder cannot be removed nothing changes; when
    // a rename fails the renumbering stops and the rows follow the folders "temp0",
    // "temp1", ... that exist from 0 on. Both failures are reported in a message. Returns
    // false when the folder could not be removed (no row was deleted).
    bool DeleteItem(int index);
    // Unchecks every thumbnail.
    void SetAllUnselected();
    // Checks the thumbnail of row index (others stay as they are); nothing out of range.
    void SetSelectedByIndex(int index);
    // The number of rows.
    int GetEntryAmount() const { return m_vLabels.size(); }
    // With true and while floating, resizes the dock to its size hint.
    void SetDefaultSizing(bool adjust);

    // ---- notes, tool tips, title and automatic deletion ------------------------------------
    // The row's tool tip: the (escaped) text as a heading and the picture "undo.png" of
    // undo folder index ("undo.jpg" when the PNG is missing) as a file URL.
    QString GetTooltipString(int index, const QString& text) const;
    // Rebuilds the tool tip of every row from its position and text.
    void SetAllTooltips();
    // Rebuilds the window title: the base title, then with at least one row the count, the
    // space the undo folders use and the free space of the user folder's disk.
    void SetTitle();
    // The size of every file below undo folders 0 to the newest index in GB (2^30 bytes),
    // less one byte: negative when there is no file.
    double GetUsedHDDMemoryInGB() const;
    // How many of the oldest points must go to keep at most limit points and at least
    // minimumFreeGB free on the disk; -1 or 0 when none.
    int GetAutoDeleteAmount(int limit, double minimumFreeGB) const;
    // Deletes the oldest points while the rule demands it (measuring the disk after every
    // deletion), reporting progress in category 17 against expectedCount. Never deletes the
    // last point; stops when a deletion fails.
    void AutoDeleteCheck(int limit, double minimumFreeGB, int expectedCount);

    // Full path of undo folder index in the user folder, ending with "/".
    static QString UndoFolderPath(int index);

    // ---- state read by the main window and the tests -------------------------------------
    const QString& BaseTitle() const { return m_sTitle; }
    int LastIndex() const { return m_iLastIndex; }
    void SetLastIndex(int index) { m_iLastIndex = index; }
    const QVector<HDRExposureLabel*>& Labels() const { return m_vLabels; }
    const QVector<QString>& Texts() const { return m_vTexts; }
    const QVector<QString>& Tooltips() const { return m_vTooltips; }
    const QVector<QGroupBox*>& GroupBoxes() const { return m_vGroupBoxes; }
    const QVector<QPushButton*>& LoadButtons() const { return m_vLoadButtons; }
    const QVector<QPushButton*>& NoteButtons() const { return m_vNoteButtons; }
    const QVector<QPushButton*>& DeleteButtons() const { return m_vDeleteButtons; }
    QScrollArea* ScrollArea() const { return m_pScrollArea; }

    // Set: the next Reset keeps the rows (a point is being loaded). The main window's undo
    // command sets it too.
    bool m_bKeepEntries = false;

signals:
    // The dock was closed (emitted before the base's close handling).
    void SigClosed();

public slots:
    // Shows the sender's stored tool tip centred on the main window (not connected).
    void labelEntered();
    // Nothing (not connected).
    void labelLeft();
    // Loads the sender's point: saves the current state first when the change counter is
    // above 3, then restores the point and makes it the only checked row.
    void loadButtonClicked();
    // Edits the note of the sender's point (the row text and "datetime.ini").
    void noteButtonClicked();
    // Deletes the sender's point after the safety question (when safety questions are on).
    void deleteButtonClicked();
    // Checks the sender's thumbnail and unchecks the others (not connected).
    void labelClicked();
    // Loads the sender's point as the load button does, saving first when the change
    // counter is above 2 (not connected).
    void labelDoubleClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The row text as shown: beyond 27 characters its first 24 and "...".
    static QString ShortText(const QString& text);
    // Deletes the widgets of row index and removes its entries from every vector.
    void RemoveRow(int index);
    // Checks row index alone (after a load).
    void SelectOnly(int index);
    // Loads row index: keep flag, restore through the host, row index checked alone.
    void LoadRow(int index);
    // Shows a notice through the host (printed when there is none).
    void ShowMessage(const QString& text);
    // The position of sender in the vector, -1 when it is not there.
    template <typename T>
    static int IndexOfSender(const QVector<T*>& vector, QObject* sender);

    QString m_sTitle;
    int m_iLastIndex = -1;
    QHBoxLayout* m_pRowLayout = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QWidget* m_pContent = nullptr;
    QVector<HDRExposureLabel*> m_vLabels;
    QVector<QString> m_vTexts;
    QVector<QPushButton*> m_vLoadButtons;
    QVector<QPushButton*> m_vNoteButtons;
    QVector<QPushButton*> m_vDeleteButtons;
    QVector<QGroupBox*> m_vGroupBoxes;
    QVector<QString> m_vTooltips;
    IDockHost* m_pHost = nullptr;
};
