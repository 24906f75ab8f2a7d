#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace QelCnv {

/*!
 * Enter and keypad Enter in any watched widget press the default button
 * (Qt's default button works inside dialogs only). Shift+Enter and other
 * modified Enters pass on, so a multi-line box still takes a line break, and
 * an open popup (a combo box's list, a menu) keeps its Enter.
 */
class EnterKeyFilter final : public QObject {
public:
    EnterKeyFilter(std::function<void()> pressDefaultButton, QObject *parent)
        : QObject(parent), m_pressDefaultButton(std::move(pressDefaultButton))
    {
    }

    // Watches a widget and every widget inside it now.
    void watch(QWidget &root);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> m_pressDefaultButton;
};

} // namespace QelCnv
