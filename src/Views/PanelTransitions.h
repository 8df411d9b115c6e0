#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>

class QGraphicsOpacityEffect;
class QWidget;

namespace Sorvane {

class FrameAnimation;

// The style class that collapses a panel of the answer area.
inline const QString kCollapsedClass = QStringLiteral("collapsed");

// How the answer area's panels come and go when their "collapsed" style class changes. Each
// transition is a child of its panel, follows the panel's classes from its construction on and
// goes with the panel. A panel that is not on screen takes its new state at once; one on screen
// animates on the frame clock, and no timer runs once the animation has ended.

// A panel above the answer inputs (class "mode-panel"): collapsed it is 0 high, open it is its
// open height. A change slides the height linearly from where it is to the other end over
// 0.3 s; the panel's content keeps its own layout and is cut off below meanwhile.
class ModePanelTransition final : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kDuration{300};

    // Gives the panel the "mode-panel" class and its height for its present state.
    ModePanelTransition(QWidget& panel, int openHeight);

    int OpenHeight() const { return openHeight_; }
    // The height the panel is heading for: 0 while collapsed, else the open height.
    int TargetHeight() const;
    FrameAnimation& Animation() const { return *animation_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow();

    QWidget& panel_;
    int openHeight_;
    int fromHeight_ = 0;
    FrameAnimation* animation_;
};

// An answer input (class "fade-panel"): collapsing hides it at once, so it takes neither room
// nor input from that moment; opening shows it at once, taking input at once, and fades it in
// from transparent to opaque over 0.15 s. The fade draws through an opacity effect that exists
// only while the fade runs; a panel that has a graphics effect of its own is not faded.
class FadePanelTransition final : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kDuration{150};

    // Gives the panel the "fade-panel" class and shows or hides it for its present state.
    explicit FadePanelTransition(QWidget& panel);

    // How opaque the panel is drawn: 0 while collapsed, rising to 1 as it fades in.
    double Opacity() const { return opacity_; }
    FrameAnimation& Animation() const { return *animation_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow();
    void SetOpacity(double opacity);

    QWidget& panel_;
    double opacity_ = 1.0;
    QPointer<QGraphicsOpacityEffect> effect_;
    FrameAnimation* animation_;
};

} // namespace Sorvane
