// The questions as real message boxes, offscreen: what each key and button answers.
#include "gui/widgets/QtUserPrompts.h"

#include "model/texts/TextKey.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace kavrelix;

namespace {

// Runs `answer` on the box once it is open.
void WhenTheBoxOpens(std::function<void(QMessageBox&)> answer) {
    // A zero-delay single shot fires once control reaches an event loop, here the modal loop
    // askYesNoOr starts for the box, so activeModalWidget is that box. A failed QVERIFY only
    // leaves the lambda.
    QTimer::singleShot(0, [answer = std::move(answer)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        answer(*box);
    });
}

// Returns the first button with the given role, or nullptr when none has it; the test checks for
// that before using it.
QAbstractButton* ButtonOfRole(QMessageBox& box, QMessageBox::ButtonRole role) {
    for (QAbstractButton* button : box.buttons())
        if (box.buttonRole(button) == role)
            return button;
    return nullptr;
}

} // namespace

class QtUserPromptsTest : public QObject {
    Q_OBJECT

private slots:
    // "Nie" is the default: Enter never gives the harmful answer, nor does Esc.
    void aQuestionWithAThirdAnswer_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("expected");
        QTest::newRow("Enter") << "Enter" << int(UserPrompts::Choice::No);
        QTest::newRow("Esc") << "Esc" << int(UserPrompts::Choice::No);
        QTest::newRow("the third button") << "other" << int(UserPrompts::Choice::Other);
        QTest::newRow("Tak") << "yes" << int(UserPrompts::Choice::Yes);
    }
    void aQuestionWithAThirdAnswer() {
        QFETCH(QString, action);
        QFETCH(int, expected);
        QtUserPrompts prompts;
        QString otherText;
        WhenTheBoxOpens([&](QMessageBox& box) {
            // The extra answer is the button in ActionRole.
            QAbstractButton* other = ButtonOfRole(box, QMessageBox::ActionRole);
            QVERIFY(other);
            otherText = other->text();
            // Enter presses the default button and Esc ends the box; both rows expect Choice::No,
            // the initial answer passed below.
            if (action == "Enter")
                QTest::keyClick(&box, Qt::Key_Return);
            else if (action == "Esc")
                QTest::keyClick(&box, Qt::Key_Escape);
            else if (action == "other")
                other->click();
            else
                box.button(QMessageBox::Yes)->click();
        });
        const UserPrompts::Choice answer =
            prompts.askYesNoOr(Verbatim("Zapisać listę?"), Verbatim("Potwierdź"),
                               {TextKey::ShowDifferences}, UserPrompts::Answer::No);
        QCOMPARE(int(answer), expected);
        // In the built-in texts: no language was set.
        QCOMPARE(otherText, QString("Show &differences"));
        // The prompts object records each question asked and the initial answer it was asked with.
        QCOMPARE(prompts.questions, std::vector<QString>{"Zapisać listę?"});
        QCOMPARE(prompts.initialAnswers, std::vector<UserPrompts::Answer>{UserPrompts::Answer::No});
    }
};

QTEST_MAIN(QtUserPromptsTest)
#include "QtUserPromptsTest.moc"
