/*
 * A modal dialog with one row per favourite group, each with an add box and a remove box under two
 * headers. ZmianaListClick clears every box and shows the dialog. The toggled handlers keep at
 * most one box of a row checked. assignments() reads each row back as Add, Remove or Unchanged.
 */
#include "gui/editors/ListAssignmentDialog.h"

#include "gui/widgets/AccessKeys.h"
#include "gui/widgets/GradientCaption.h"
#include "model/texts/TextKey.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kavrelix {
namespace {

// The groups' rows, in the order of kFavouriteGroups.
struct GroupRow {
    const char* name;
    TextKey text;
};
// assignments() fills chosen[i] by position, so this order must match kFavouriteGroups.
constexpr std::array<GroupRow, 8> kGroupRows = {{
    {"FAV", TextKey::Fav},
    {"News", TextKey::News},
    {"Science", TextKey::Science},
    {"Sport", TextKey::Sport},
    {"Movies", TextKey::Movies},
    {"Kids", TextKey::Kids},
    {"Music", TextKey::Music},
    {"Fashion", TextKey::Fashion},
}};

} // namespace

ListAssignmentDialog::ListAssignmentDialog(const WindowTexts& texts, QWidget* parent)
    : QDialog(parent), texts_(texts), addHeader_(new QLabel(this)), removeHeader_(new QLabel(this)),
      buttons_(this) {
    setObjectName("TForm8");
    setModal(true);
    addHeader_->setObjectName("Label9");
    removeHeader_->setObjectName("Label10");
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->addWidget(addHeader_, 0, 1, Qt::AlignCenter);
    grid->addWidget(removeHeader_, 0, 2, Qt::AlignCenter);
    // Grid row 0 holds the two headers, so group i sits on row i + 1 with its label in column 0.
    for (std::size_t i = 0; i < kGroupRows.size(); ++i) {
        const QString name = kGroupRows[i].name;
        groupLabels_[i] = new QLabel(this);
        // The group labels are named Label1 to Label8.
        groupLabels_[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        addBoxes_[i] = new QCheckBox(this);
        addBoxes_[i]->setObjectName(name + "On");
        removeBoxes_[i] = new QCheckBox(this);
        removeBoxes_[i]->setObjectName(name + "Off");
        // The two boxes of a row are never checked together.
        connect(addBoxes_[i], &QCheckBox::toggled, this, [this, i](bool on) {
            if (on)
                removeBoxes_[i]->setChecked(false);
        });
        connect(removeBoxes_[i], &QCheckBox::toggled, this, [this, i](bool on) {
            if (on)
                addBoxes_[i]->setChecked(false);
        });
        const int row = static_cast<int>(i) + 1;
        grid->addWidget(groupLabels_[i], row, 0);
        grid->addWidget(addBoxes_[i], row, 1, Qt::AlignCenter);
        grid->addWidget(removeBoxes_[i], row, 2, Qt::AlignCenter);
    }
    // Only the first group's label, FAV, is bold.
    QFont bold = groupLabels_[0]->font();
    bold.setBold(true);
    groupLabels_[0]->setFont(bold);
    auto* content = new QVBoxLayout;
    content->addLayout(grid);
    content->addLayout(buttons_.row);
    SetCaptionedLayout(this, content)->setSizeConstraint(QLayout::SetFixedSize);
}

void ListAssignmentDialog::applyTexts() {
    setWindowTitle(texts_.text(TextKey::ChangeListAssignment));
    addHeader_->setText(texts_.text(TextKey::AddToList));
    removeHeader_->setText(texts_.text(TextKey::RemoveFromList));
    for (std::size_t i = 0; i < kGroupRows.size(); ++i)
        groupLabels_[i]->setText(texts_.text(kGroupRows[i].text));
    buttons_.applyTexts(texts_);
    std::vector<QAbstractButton*> boxes;
    for (std::size_t i = 0; i < kGroupRows.size(); ++i)
        boxes.insert(boxes.end(), {addBoxes_[i], removeBoxes_[i]});
    // The group labels name no box of their own: they take no key.
    MarkAccessKeys({{buttons_.Button1, buttons_.Button2}, {}, boxes});
}

// Each opening starts with no box checked, so an earlier choice is not carried over. Unchecking
// fires toggled with off, which the handlers ignore.
void ListAssignmentDialog::ZmianaListClick() {
    applyTexts();
    for (std::size_t i = 0; i < kGroupRows.size(); ++i) {
        addBoxes_[i]->setChecked(false);
        removeBoxes_[i]->setChecked(false);
    }
    addBoxes_[0]->setFocus();
    show();
}

FavouriteAssignments ListAssignmentDialog::assignments() const {
    FavouriteAssignments chosen{};
    // Example: FAV's add box checked gives chosen[0] = Add. A row with neither box checked gives
    // Unchanged.
    for (std::size_t i = 0; i < kGroupRows.size(); ++i)
        chosen[i] = addBoxes_[i]->isChecked()      ? Assignment::Add
                    : removeBoxes_[i]->isChecked() ? Assignment::Remove
                                                   : Assignment::Unchanged;
    return chosen;
}

} // namespace kavrelix
