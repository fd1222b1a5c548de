// The main window's file dialogs and questions behind one replaceable interface, so that
// tests answer them directly. CMainWindowDialogs shows the program's real dialogs.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

class IMainWindowDialogs
{
public:
    virtual ~IMainWindowDialogs() = default;
    // The chosen file, empty when the user cancelled.
    virtual QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter) = 0;
    // The chosen files, empty when the user cancelled.
    virtual QStringList GetOpenFileNames(QWidget* parent, const QString& caption,
                                         const QString& dir, const QString& filter) = 0;
    // selectedFilter: the filter entry chosen when the dialog opens (empty: the first).
    virtual QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter, const QString& selectedFilter) = 0;
    // A question with "Ja" and "Nein"; true for "Ja". yesIsDefault makes "Ja" the default
    // button, else "Nein" is.
    virtual bool AskYesNo(QWidget* parent, const QString& title, const QString& text,
                          bool yesIsDefault) = 0;
    // Frame stacking's mode box: STACK_DARK, STACK_FLAT, STACK_LIGHT or STACK_CANCEL
    // (gui/commands/framestacking.h).
    virtual int AskStackMode(QWidget* parent) = 0;
    // An error message with one button.
    virtual void ShowError(QWidget* parent, const QString& title, const QString& text) = 0;
    // An information message with the one button "Ok".
    virtual void ShowInformation(QWidget* parent, const QString& title, const QString& text) = 0;
    // The image open dialog: several files (multiple) or one; *selectedFilter is the filter
    // chosen when it opens and receives the one chosen when it closes, also on cancel.
    // Empty when cancelled.
    virtual QStringList GetOpenImageFiles(QWidget* parent, const QString& caption, const QString& dir,
                                          const QString& filter, QString* selectedFilter,
                                          bool multiple) = 0;
    // A box with one close button (icon: QMessageBox::Icon), styled by styleSheet.
    virtual void ShowNotice(QWidget* parent, int icon, const QString& title, const QString& text,
                            const QString& closeText, const QString& styleSheet) = 0;
    // A folder chosen in the folder dialog, empty when the user cancelled.
    virtual QString GetExistingDirectory(QWidget* parent, const QString& caption, const QString& dir) = 0;
    // As ShowNotice, with text shown as plain text (never read as markup).
    virtual void ShowTextNotice(QWidget* parent, int icon, const QString& title, const QString& text,
                                const QString& closeText, const QString& styleSheet) = 0;
    // A question with action buttons and a cancel button; the index of the action chosen,
    // -1 for cancel.
    virtual int AskChoice(QWidget* parent, const QString& text, const QString& informative,
                          const QStringList& actions, const QString& cancelText,
                          const QString& styleSheet) = 0;
};

class CMainWindowDialogs : public IMainWindowDialogs
{
public:
    QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override;
    QStringList GetOpenFileNames(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter) override;
    QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter, const QString& selectedFilter) override;
    bool AskYesNo(QWidget* parent, const QString& title, const QString& text,
                  bool yesIsDefault) override;
    int AskStackMode(QWidget* parent) override;
    void ShowError(QWidget* parent, const QString& title, const QString& text) override;
    void ShowInformation(QWidget* parent, const QString& title, const QString& text) override;
    QStringList GetOpenImageFiles(QWidget* parent, const QString& caption, const QString& dir,
                                  const QString& filter, QString* selectedFilter, bool multiple) override;
    void ShowNotice(QWidget* parent, int icon, const QString& title, const QString& text,
                    const QString& closeText, const QString& styleSheet) override;
    void ShowTextNotice(QWidget* parent, int icon, const QString& title, const QString& text,
                        const QString& closeText, const QString& styleSheet) override;
    QString GetExistingDirectory(QWidget* parent, const QString& caption, const QString& dir) override;
    int AskChoice(QWidget* parent, const QString& text, const QString& informative,
                  const QStringList& actions, const QString& cancelText,
                  const QString& styleSheet) override;
};
