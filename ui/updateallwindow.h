#pragma once

// "Update all": one window for several AppImages, a row each (updateallrow.h). Every row is
// checked when the window opens; one button updates all that have an update, a few at a
// time; each row can be cancelled, and so can all of them; each row ends with its result.

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QThreadPool>

class QLabel;
class QPushButton;
class UpdateAllRow;

class UpdateAllWindow : public QDialog {
    Q_OBJECT

public:
    explicit UpdateAllWindow(const QStringList& pathsToAppImages, QWidget* parent = nullptr);
    ~UpdateAllWindow() override;

    const QList<UpdateAllRow*>& rows() const { return _rows; }
    // 0 when every row ended updated or current, 1 when one failed, 2 when one was cancelled
    // or nothing was started.
    int exitStatus() const;

    void startAll();
    void cancelAll();
    void reject() override;

private:
    void refresh();
    // Asks the rows waiting for a key-change answer, one question at a time, while the
    // other rows go on.
    void askAboutKeyChanges();

    // Downloads at once: enough to use the line, few enough for a server to bear.
    QThreadPool _pool;
    QList<UpdateAllRow*> _rows;
    bool _started = false;
    bool _cachesRefreshed = false;
    QList<QPointer<UpdateAllRow>> _questions;
    bool _asking = false;
    QLabel* _summary = nullptr;
    QPushButton* _startButton = nullptr;
    QPushButton* _cancelAllButton = nullptr;
    QPushButton* _closeButton = nullptr;
};
