#include "ConverterForm.h"

#include "EnterKeyFilter.h"
#include "ResizeLayout.h"
#include "SheetView.h"
#include "StatusLabel.h"
#include "TablesDialog.h"
#include "TablesMenuFilter.h"
#include "UserEvent.h"

#include <QelCnv/Units.h>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace QelCnv {

namespace {

constexpr int kFrameTop = 360;

// The lines each status line may take: the text panel's at least two, so that
// its text box keeps its height for the usual sentences.
constexpr int kTextStatusLines[] = {2, 4};
constexpr int kGridStatusLines[] = {1, 2};

QAction *tablesAction(QWidget &control)
{
    auto *action = new QAction(QStringLiteral("Tables\u2026"), &control);
    action->setObjectName(QStringLiteral("mnuTables"));
    return action;
}

// Twips for a length in pixels, rounded up so that the pixels drawn are never fewer.
int twipsCovering(int pixels, double dpi) { return int(std::ceil(pixels * kTwipsPerInch / dpi)); }

} // namespace

ConverterForm::ConverterForm(QWidget &control) : ConverterForm(control, buildForm(&control)) {}

ConverterForm::ConverterForm(QWidget &control, BuiltForm form)
    : m_control(control), m_widgets(form.widgets), m_places(std::move(form.designPlaces)), m_report(*m_widgets.txtOtp),
      m_engine(&m_report), m_converterPanel(m_widgets, m_engine),
      m_textPanel(*m_widgets.txtOtp, *m_widgets.lblStatus2, m_report, m_engine),
      m_gridPanel(*m_widgets.txtC3, m_widgets.F1R->sheet(), *m_widgets.lblStatus3, m_engine),
      m_tables(tablesAction(control)), m_gridMenu(control, *m_widgets.F1R, *m_widgets.lblStatus3, *m_tables)
{
    m_widgets.F1Data->setModel(m_engine.elementTable());
    UserControl_Initialize();
    connectUserEvents();
    applyPlaces();
}

void ConverterForm::UserControl_Initialize()
{
    m_mode = 1;
    m_widgets.optMode[0]->setChecked(true);
    ApplyMode(1);
    for (QWidget *frame : {m_widgets.Frame1, m_widgets.Frame2, m_widgets.Frame3})
        m_places[frame].top = kFrameTop;
    fillLists();
    // The element table, the unit table and the separator are the engine's from its construction.
    m_widgets.cmbDigits->setCurrentIndex(6);
    m_widgets.cmbUnitIn->setCurrentIndex(0);
    m_widgets.cmbUnitOut->setCurrentIndex(0);
    m_widgets.F1R->sheet().setGridMaxRow(3);
    m_widgets.F1R->sheet().setGridMaxCol(3);
}

void ConverterForm::fillLists()
{
    const QStringList unitNames = concentrationUnits();
    for (QComboBox *units : {m_widgets.cmbUnitIn, m_widgets.cmbUnitOut}) {
        units->clear();
        units->addItems(unitNames);
    }
    m_widgets.cmbDigits->clear();
    for (int digits = -2; digits <= 10; ++digits)
        m_widgets.cmbDigits->addItem(QString::number(digits));
    m_widgets.cmbDigits->addItem(QString::number(AutomaticDigits));
}

void ConverterForm::setMode(qint16 mode)
{
    m_mode = mode;
    ApplyMode(m_mode);
}

void ConverterForm::ApplyMode(qint16 mode)
{
    m_mode = mode;
    if (mode >= 1 && mode <= 3)
        m_widgets.optMode[mode - 1]->setChecked(true);
    const Mode panel = panelOf(mode);
    QGroupBox *shown = panel == Mode::Converter ? m_widgets.Frame1
        : panel == Mode::TextAnalysis           ? m_widgets.Frame2
                                                : m_widgets.Frame3;
    shown->show();
    for (QGroupBox *frame : {m_widgets.Frame1, m_widgets.Frame2, m_widgets.Frame3}) {
        if (frame != shown)
            frame->hide();
    }
    m_widgets.cmdSolve->setDefault(panel == Mode::Converter);
    m_widgets.cmdSolve1->setDefault(panel == Mode::TextAnalysis);
    m_widgets.cmdSolve3->setDefault(panel == Mode::GridAnalysis);
}

void ConverterForm::optMode_Click(int)
{
    for (int i = 1; i <= 3; ++i) {
        if (m_widgets.optMode[i - 1]->isChecked()) {
            ApplyMode(qint16(i));
            return;
        }
    }
}

void ConverterForm::connectUserEvents()
{
    const auto onClick = [](QAbstractButton *button, auto handler) {
        QObject::connect(button, &QAbstractButton::clicked, button, [handler] { runUserEvent(handler); });
    };
    onClick(m_widgets.cmdSolve, [this] { m_converterPanel.cmdSolve_Click(); });
    onClick(m_widgets.cmdSolve1, [this] { m_textPanel.cmdSolve1_Click(); });
    onClick(m_widgets.cmdSolve3, [this] { m_gridPanel.cmdSolve3_Click(); });
    for (int i = 1; i <= 3; ++i)
        onClick(m_widgets.optMode[i - 1], [this, i] { optMode_Click(i); });
    QObject::connect(m_widgets.F1R, &SheetView::menuRequested, m_widgets.F1R,
                     [this](const QPoint &at) { runUserEvent([&] { m_gridMenu.popUp(at); }); });
    QObject::connect(m_widgets.F1R, &SheetView::copyRefused, m_widgets.lblStatus3, &StatusLabel::setStatus);
    QObject::connect(m_tables, &QAction::triggered, &m_control,
                     [this] { runUserEvent([this] { mnuTables_Click(); }); });
    auto *tablesMenus = new TablesMenuFilter(*m_tables, &m_control);
    tablesMenus->watchPanel(*m_widgets.Frame1);
    tablesMenus->watchPanel(*m_widgets.Frame2);
    // A status line that needs another height moves the box or grid above it.
    for (StatusLabel *line : {m_widgets.lblStatus2, m_widgets.lblStatus3})
        QObject::connect(line, &StatusLabel::statusChanged, &m_control, [this] { applyPlaces(); });
    auto *enterFilter = new EnterKeyFilter([this] { pressDefaultButton(); }, &m_control);
    enterFilter->watch(m_control);
}

void ConverterForm::pressDefaultButton()
{
    for (QPushButton *solve : {m_widgets.cmdSolve, m_widgets.cmdSolve1, m_widgets.cmdSolve3}) {
        if (solve->isDefault()) {
            solve->click();
            return;
        }
    }
}

void ConverterForm::UserControl_Resize(TwipSize size)
{
    const ResizablePlaces arranged = arrangedForSize(resizablePlaces(), size);
    m_places[m_widgets.Frame1] = arranged.frame1;
    m_places[m_widgets.Frame2] = arranged.frame2;
    m_places[m_widgets.Frame3] = arranged.frame3;
    m_places[m_widgets.txtOtp] = arranged.txtOtp;
    m_places[m_widgets.cmdSolve1] = arranged.cmdSolve1;
    m_places[m_widgets.F1R] = arranged.grid;
    applyPlaces();
}

ResizablePlaces ConverterForm::resizablePlaces() const
{
    return {m_places[m_widgets.Frame1], m_places[m_widgets.Frame2],    m_places[m_widgets.Frame3],
            m_places[m_widgets.txtOtp], m_places[m_widgets.cmdSolve1], m_places[m_widgets.F1R]};
}

StatusHeights ConverterForm::statusHeights(const ResizablePlaces &places) const
{
    const double dpiX = m_control.logicalDpiX();
    const double dpiY = m_control.logicalDpiY();
    const ShownPlaces widths = fitStatusLines(places, {});
    const auto height = [&](const StatusLabel &line, const TwipRect &place, const int(&lines)[2]) {
        return twipsCovering(line.heightFor(twipsToPixels(place.width, dpiX), lines[0], lines[1]), dpiY);
    };
    return {height(*m_widgets.lblStatus2, widths.textStatus, kTextStatusLines),
            height(*m_widgets.lblStatus3, widths.gridStatus, kGridStatusLines)};
}

// The specified places, with the status lines fitted into their panels.
void ConverterForm::applyPlaces()
{
    const ResizablePlaces places = resizablePlaces();
    const ShownPlaces fitted = fitStatusLines(places, statusHeights(places));
    QHash<QWidget *, TwipRect> shown = m_places;
    shown[m_widgets.txtOtp] = fitted.txtOtp;
    shown[m_widgets.F1R] = fitted.grid;
    shown[m_widgets.lblStatus1] = fitted.converterStatus;
    shown[m_widgets.lblStatus2] = fitted.textStatus;
    shown[m_widgets.lblStatus3] = fitted.gridStatus;
    const double dpiX = m_control.logicalDpiX();
    const double dpiY = m_control.logicalDpiY();
    for (auto place = shown.cbegin(); place != shown.cend(); ++place)
        place.key()->setGeometry(toPixels(place.value(), dpiX, dpiY));
}

void ConverterForm::mnuTables_Click()
{
    auto *dialog = new TablesDialog(m_engine, &m_control);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::accepted, &m_control, [this] { solveShownPanelsAgain(); });
    dialog->open();
}

// Every number on screen follows the tables: each panel that shows a result
// solves again what it shows. The host's report switch stays as it was.
void ConverterForm::solveShownPanelsAgain()
{
    const bool showOutput = m_engine.ShowOutput();
    if (m_converterPanel.showsResult())
        runUserEvent([this] { m_converterPanel.cmdSolve_Click(); });
    if (m_textPanel.showsResult())
        runUserEvent([this] { m_textPanel.cmdSolve1_Click(); });
    if (m_widgets.F1R->sheet().GridLastRow() >= 1)
        runUserEvent([this] { m_gridPanel.cmdSolve3_Click(); });
    m_engine.setShowOutput(showOutput);
}

} // namespace QelCnv
