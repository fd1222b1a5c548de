// The main window's file dialogs and yes/no questions behind one replaceable interface, so
// that tests answer them directly. CMainWindowDialogs shows the program's real dialogs.
#pragma once

#include <QString>

class QWidget;

class IMainWindowDialogs
{
public:
    virtual ~IMainWindowDialogs() = default;
    // The chosen file, empty when the user cancelled.
    virtual QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter) = 0;
    virtual QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter) = 0;
    // A question with "Ja" and "Nein"; true for "Ja".
    virtual bool AskYesNo(QWidget* parent, const QString& title, const QString& text) = 0;
};

class CMainWindowDialogs : public IMainWindowDialogs
{
public:
    QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override;
    QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override;
    bool AskYesNo(QWidget* parent, const QString& title, const QString& text) override;
};
