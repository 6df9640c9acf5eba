/*
 * Turns any dialog into a titled note naming it, with a single Close button.
 */
#include "NeighbourPlaceholder.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

void fillPlaceholderDialog(QDialog *dialog, const QString &name)
{
    dialog->setWindowTitle(name);
    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(new QLabel(QStringLiteral("%1 is not available in this build.").arg(name), dialog));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    // Close emits rejected, so a modal exec() on the dialog returns QDialog::Rejected and the
    // caller carries on.
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
}
