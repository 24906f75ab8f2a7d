#pragma once

#include <QLabel>

namespace QelCnv {

/*!
 * A panel's status line: one line, or word-wrapped lines, of plain text that
 * never changes the panel's layout. A text that does not fit is cut short
 * with "…"; the tool tip always holds the whole text.
 */
class StatusLabel : public QLabel {
    Q_OBJECT
public:
    enum class Lines { One, Wrapped };
    StatusLabel(Lines lines, QWidget *parent);

    void setStatus(const QString &text);
    QString status() const { return m_status; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fitText();
    bool fits(const QString &text) const;

    Lines m_lines;
    QString m_status;
};

} // namespace QelCnv
