/*
 * Each transition filters its panel's events: a style class change calls Follow, which reads the
 * collapsed class again and either puts the panel in its end state at once or starts a
 * FrameAnimation. The animation calls back with a progress from 0 to 1. The mode panel turns that
 * progress into a height between the height it started from and its target, and the fade panel
 * uses it as the opacity. SetOpacity alone decides whether an opacity effect is attached.
 */
#include "Views/PanelTransitions.h"

#include "Kit/FrameAnimation.h"
#include "Kit/StyleClass.h"

#include <QGraphicsOpacityEffect>
#include <QWidget>

#include <cmath>

namespace Sorvane {

ModePanelTransition::ModePanelTransition(QWidget& panel, int openHeight)
    : QObject(&panel)
    , panel_(panel)
    , openHeight_(openHeight)
    , animation_(new FrameAnimation(this, [this](double progress) {
        // TargetHeight is read on every frame. Example: with an open height of 120, collapsing
        // from fully open, progress 0.25 gives 120 + (0 - 120) x 0.25 = 90.
        const double height = fromHeight_ + (TargetHeight() - fromHeight_) * progress;
        panel_.setFixedHeight(static_cast<int>(std::lround(height)));
    }))
{
    StyleClass::Add(panel_, QStringLiteral("mode-panel"));
    panel_.setFixedHeight(TargetHeight());
    panel_.installEventFilter(this);
}

int ModePanelTransition::TargetHeight() const
{
    return StyleClass::Has(panel_, kCollapsedClass) ? 0 : openHeight_;
}

bool ModePanelTransition::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &panel_ && StyleClass::IsClassChange(*event))
        Follow();
    return QObject::eventFilter(watched, event);
}

void ModePanelTransition::Follow()
{
    const int target = TargetHeight();
    if (!panel_.isVisible()) {
        animation_->Stop();
        panel_.setFixedHeight(target);
        return;
    }
    // A running animation is restarted even when the panel is at the target, so a change that
    // turns it round mid-way heads for the new end.
    if (panel_.height() == target && !animation_->IsRunning())
        return;
    // From wherever the panel is now, also when it turns round halfway.
    fromHeight_ = panel_.height();
    animation_->Start(kDuration);
}

FadePanelTransition::FadePanelTransition(QWidget& panel)
    : QObject(&panel)
    , panel_(panel)
    , animation_(new FrameAnimation(this, [this](double progress) { SetOpacity(progress); }))
{
    StyleClass::Add(panel_, QStringLiteral("fade-panel"));
    const bool collapsed = StyleClass::Has(panel_, kCollapsedClass);
    opacity_ = collapsed ? 0.0 : 1.0;
    panel_.setVisible(!collapsed);
    panel_.installEventFilter(this);
}

bool FadePanelTransition::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &panel_ && StyleClass::IsClassChange(*event))
        Follow();
    return QObject::eventFilter(watched, event);
}

void FadePanelTransition::Follow()
{
    const bool collapsed = StyleClass::Has(panel_, kCollapsedClass);
    if (collapsed) {
        animation_->Stop();
        panel_.hide();
        SetOpacity(0.0);
        return;
    }
    // Shown and fully opaque already, so there is nothing to fade in.
    if (!panel_.isHidden() && opacity_ >= 1.0)
        return;
    panel_.show();
    // Only a panel on screen fades; a panel whose window is not shown is simply there when it is.
    if (!panel_.isVisible()) {
        SetOpacity(1.0);
        return;
    }
    SetOpacity(0.0);
    animation_->Start(kDuration);
}

void FadePanelTransition::SetOpacity(double opacity)
{
    opacity_ = opacity;
    // Drawn through the effect only while it is partly transparent on screen; opaque or hidden,
    // it is drawn directly, not through the effect's buffer.
    const bool fading = opacity < 1.0 && !panel_.isHidden();
    if (fading && !effect_ && !panel_.graphicsEffect()) {
        effect_ = new QGraphicsOpacityEffect(&panel_);
        panel_.setGraphicsEffect(effect_);
    }
    if (!effect_)
        return;
    // Setting a null effect deletes the attached one, so effect_ turns null and the next fade
    // makes a fresh effect.
    if (fading)
        effect_->setOpacity(opacity);
    else
        panel_.setGraphicsEffect(nullptr);
}

} // namespace Sorvane
