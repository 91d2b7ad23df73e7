#include "app/IntroForm.h"

#include "frame/ErrorLog.h"
#include "frame/Global.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr const char* Module = "IntroForm";

// The background picture: a facility stack whose plume drifts over the circles of distance
// around it, the picture of what the program assesses.
class IntroPicture : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, height());
        sky.setColorAt(0, QColor(0xe4, 0xec, 0xf4));
        sky.setColorAt(1, QColor(0xc8, 0xcc, 0xd0));
        p.fillRect(rect(), sky);

        const QPointF stackFoot(width() * 0.22, height() * 0.62);
        p.setPen(QPen(QColor(0x8a, 0x96, 0xa4), 1.5));
        p.setBrush(Qt::NoBrush);
        for (int ring = 1; ring <= 4; ++ring) {
            const qreal rx = ring * width() * 0.09;
            p.drawEllipse(stackFoot, rx, rx * 0.22);
        }

        p.setPen(Qt::NoPen);
        for (int puff = 0; puff < 9; ++puff) {
            const qreal t = puff / 8.0;
            const QPointF centre(stackFoot.x() + 8 + t * width() * 0.62,
                                 stackFoot.y() - 92 - t * height() * 0.06);
            const qreal r = 9 + t * 26;
            p.setBrush(QColor(0x9a, 0xa2, 0xac, int(150 - t * 110)));
            p.drawEllipse(centre, r * 1.3, r);
        }

        p.setBrush(QColor(0x5c, 0x64, 0x6e));
        p.drawRect(QRectF(stackFoot.x() - 7, stackFoot.y() - 92, 14, 92));
        p.setBrush(QColor(0x74, 0x7c, 0x86));
        p.drawRect(QRectF(stackFoot.x() - 38, stackFoot.y() - 30, 30, 30));
    }
};

QLabel* pictureLabel(QWidget* picture, const char* name, const QString& text) {
    auto* label = new QLabel(text, picture);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignHCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

} // namespace

IntroForm::IntroForm(QWidget* parent)
    : ChildForm(parent), OKButt(new QPushButton(QStringLiteral("OK"))), Timer1(new QTimer(this)),
      Picture1(new IntroPicture) {
    setObjectName(QStringLiteral("IntroForm"));
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->installEventFilter(this);

    auto* title = pictureLabel(Picture1, "Label11", QStringLiteral("TORIX-PC Version 3.0"));
    QFont titleFont(QStringLiteral("Times New Roman"), 24, QFont::Bold);
    titleFont.setStyleHint(QFont::Serif);
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("color: #404040;"));
    auto* date = pictureLabel(Picture1, "Label12", QStringLiteral("Updated March 29, 2008"));

    auto* layout = new QVBoxLayout(Picture1);
    layout->setContentsMargins(16, 20, 16, 16);
    layout->addWidget(title);
    layout->addWidget(date);
    layout->addStretch();
    for (QLabel* label : {title, date})
        label->installEventFilter(this);

    const char* contactNames[] = {"Label1", "Label2", "Label3", "Label4",
                                  "Label5", "Label6", "Label7", "Label8"};
    const QString contactLines[] = {
        QStringLiteral("For help with TORIX-PC, please contact"),
        QStringLiteral("your ZVA MORVELT Representative:"),
        QStringLiteral("Dose Assessment Software Support"),
        QStringLiteral("ZVA MORVELT"),
        QStringLiteral("Monday to Friday, 8:00 a.m. to 4:30 p.m."),
        QStringLiteral("Telephone and postal address: see the notes"),
        QStringLiteral("that came with your installation"),
        QStringLiteral("E-mail: torix-support@example.org"),
    };
    for (int i = 0; i < 8; ++i) {
        QLabel* line = pictureLabel(Picture1, contactNames[i], contactLines[i]);
        line->setStyleSheet(QStringLiteral("color: #0000c0;"));
        layout->addWidget(line);
        // The e-mail line can be selected and copied, so a click on it does not close the window.
        if (i == 7)
            line->setTextInteractionFlags(Qt::TextSelectableByMouse);
        else
            line->installEventFilter(this);
    }

    OKButt->setObjectName(QStringLiteral("OKButt"));
    OKButt->setParent(Picture1);
    OKButt->setFixedWidth(90);
    OKButt->hide();
    layout->addSpacing(8);
    layout->addWidget(OKButt, 0, Qt::AlignHCenter);
    connect(OKButt, &QPushButton::clicked, this, &IntroForm::okbutt_Click);

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(3000);
    connect(Timer1, &QTimer::timeout, this, &IntroForm::Timer1_Timer);

    // 8400 x 7470 twips.
    setFixedContents(Picture1, QSize(twips(8400), twips(7470)));
    setAboutMode(false);
}

void IntroForm::ShowForm(Controller* inController, bool enableTimer) {
    handled("ShowForm", Module, [&] {
        showWith(inController);
        if (enableTimer)
            Timer1->start();
        else
            Timer1->stop();
        setAboutMode(!enableTimer);
    });
}

void IntroForm::Form_Load() {
    handled("Form_Load", Module, [&] {
        move(twips(200), twips(200));
        if (IntroUnloaded) {
            Timer1->stop();
            setAboutMode(true);
        }
    });
}

// The About window has a title bar with its caption and the OK button; the splash has neither.
void IntroForm::setAboutMode(bool about) {
    OKButt->setVisible(about);
    setWindowTitle(about ? QStringLiteral("About") : QString());
    const Qt::WindowFlags frame =
        Qt::SubWindow |
        (about ? Qt::CustomizeWindowHint | Qt::WindowTitleHint : Qt::FramelessWindowHint);
    if (windowFlags() != frame) {
        const bool shown = isVisible();
        setWindowFlags(frame); // hides the window
        setVisible(shown);
    }
}

void IntroForm::Timer1_Timer() {
    handled("Timer1_Timer", Module, [&] {
        hide();
        Timer1->stop();
    });
}

void IntroForm::okbutt_Click() {
    handled("okbutt_Click", Module, [&] { hide(); });
}

// A click on the picture or one of its labels closes the window, unless the window was unloaded
// before, when only OK closes it.
bool IntroForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease) return ChildForm::eventFilter(watched, event);
    const QByteArray handler = watched->objectName().toLatin1() + "_Click";
    handled(handler.constData(), Module, [&] {
        if (!IntroUnloaded) hide();
    });
    return true;
}

void IntroForm::closeEvent(QCloseEvent* event) {
    handled("Form_Unload", Module, [&] { IntroUnloaded = true; });
    ChildForm::closeEvent(event);
}
