#include "NameComboBoxAccessible.h"

#include <QAccessibleWidget>
#include <QComboBox>

namespace {

// The name list is an editable combo box: the name it shows is its edit's text, which is the
// combo box's current text. Seen as a QComboBox, it needs nothing of NameComboBox but its
// class name, which the factory checks.
class NameComboBoxAccessible : public QAccessibleWidget {
public:
    explicit NameComboBoxAccessible(QComboBox* names)
        : QAccessibleWidget(names, QAccessible::ComboBox)
    {
        addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
    }

    QString text(QAccessible::Text kind) const override
    {
        const auto* names = static_cast<const QComboBox*>(widget());
        if (kind == QAccessible::Value)
            return names->currentText();
        if (kind == QAccessible::Name)
            return names->accessibleName();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        return QStringList { showMenuAction() } + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction())
            static_cast<QComboBox*>(widget())->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }
};

} // namespace

QAccessibleInterface* NameComboBoxAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("NameComboBox") && object && object->isWidgetType())
        return new NameComboBoxAccessible(static_cast<QComboBox*>(object));
    return nullptr;
}
