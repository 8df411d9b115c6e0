#pragma once

#include "ViewModels/IDialogHost.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>
#include <string_view>

namespace Sorvane {

class InteractiveModeStatsDialogContent;

// The overlay that shows dialogs over the main view. It always covers its parent (the main
// view), following its size. Hidden until the first Show; shown, it dims the parent with black at
// 70 % and takes every pointer event there, so a click on the dimmed area outside a card does
// nothing. Each Show puts a new card on top of those already open; Hide closes them all at once.
//
// Guarantees:
// - a card is 800 wide when the parent is wider than 600 at Show, and as wide as the parent
//   otherwise; it is 600 tall, but never taller or wider than the overlay, so its close button
//   stays in reach in a small window (its content scrolls instead);
// - the cards stay centred while the overlay is resized;
// - nothing waits for a dialog: Show returns as soon as the card is built;
// - Hide may be called from a handler inside a card (the close button's own click): the cards
//   go with deleteLater, after the handler has returned.
// GUI thread only.
class DialogHost final : public QWidget, public IDialogHost
{
    Q_OBJECT

public:
    static constexpr int kCardHeight = 600;
    static constexpr int kWideCardWidth = 800;
    static constexpr int kWideViewAbove = 600;

    explicit DialogHost(QWidget* parent = nullptr);

    // The content's type picks the dialog: the statistics of a finished scored game
    // (std::shared_ptr<const InteractiveModeStatsDialogContent>) or the folk database
    // (std::shared_ptr<const FolkDatabaseDialogContent>). Anything else, an empty content
    // included, gives a card with only its close button.
    void Show(const std::any& content, MainViewModel& dataContext) override;
    void Hide();

    // The open cards, oldest first (drawn below the newer ones).
    const QList<QWidget*>& Cards() const { return cards_; }

    // A card's width for a main view of the given width.
    static int CardWidth(int viewWidth);
    // Where a card of the given width goes in an overlay of the given size: centred, and cut
    // down to the overlay where it would not fit.
    static QRect CardGeometry(int cardWidth, QSize overlaySize);

    // The caption of a folk melody file's button, from its resource name: without the
    // "Sorvane.FolkDatabase." prefix and the ".mf" ending (in any letter case), where it has them,
    // and with blanks for underscores: "Sorvane.FolkDatabase.Amazing_Grace.mf" reads
    // "Amazing Grace".
    static QString FolkMelodyCaption(std::string_view resourceName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Each fills the content panel of a new card (an empty widget with a vertical layout) with
    // one dialog; each lives in a source of its own.
    void BuildInteractiveStatsDialogContent(
        const std::shared_ptr<const InteractiveModeStatsDialogContent>& content,
        QWidget& contentPanel, MainViewModel& dataContext);
    void BuildFolkDatabaseDialogContent(QWidget& contentPanel, MainViewModel& dataContext);

    QWidget* MakeCard(int width, QWidget*& contentPanel);
    void LayoutCards();

    QList<QWidget*> cards_;
};

} // namespace Sorvane
