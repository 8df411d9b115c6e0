#pragma once

#include <QAbstractButton>
#include <QWidget>

namespace Sorvane {

// A header that shows or hides the content below it. It starts collapsed; collapsed, the content
// is hidden and takes no room. The state is the expander's own and stays as the user left it,
// also while the expander itself is hidden and shown again. The header takes the keyboard focus;
// Space flips it.
class Expander final : public QWidget
{
    Q_OBJECT

public:
    static constexpr qreal kHeaderFontSize = 16;
    static constexpr int kHeaderHeight = 44;
    // Space between the expander's border and its content.
    static constexpr int kPadding = 20;

    explicit Expander(const QString& header = {}, QWidget* parent = nullptr);

    QString Header() const;
    void SetHeader(const QString& text);

    // The expander takes the content over; a previous content is deleted later.
    void SetContent(QWidget* content);
    QWidget* Content() const { return content_; }

    bool IsExpanded() const;
    void SetExpanded(bool expanded);

    QAbstractButton& HeaderButton() const { return *header_; }

signals:
    void ExpandedChanged(bool expanded);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QAbstractButton* header_;
    QWidget* body_;
    QWidget* content_ = nullptr;
};

} // namespace Sorvane
