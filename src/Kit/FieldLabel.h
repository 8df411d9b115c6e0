#pragma once

#include <QLabel>
#include <QWidget>

namespace Sorvane {

// The name of a field, shown above its combo box or slider.
class FieldLabel final : public QLabel
{
    Q_OBJECT

public:
    static constexpr qreal kFontSize = 14;

    explicit FieldLabel(const QString& text = {}, QWidget* parent = nullptr);
};

// A control with its field label above it. The label is the control's buddy, so screen readers
// name the control by it, and it greys out with the control.
class Field final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSpacing = 6;

    // Takes the control over.
    Field(const QString& label, QWidget* control, QWidget* parent = nullptr);

    FieldLabel& Label() const { return *label_; }
    QWidget& Control() const { return *control_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FieldLabel* label_;
    QWidget* control_;
};

} // namespace Sorvane
