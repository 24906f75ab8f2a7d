#pragma once

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace QelCnv {

class SheetView;
class StatusLabel;

// The controls of the converter's form, named as their objectNames.
struct FormWidgets {
    QLabel *labMode = nullptr;
    std::array<QRadioButton *, 3> optMode{}; // "optMode1" to "optMode3"
    QGroupBox *Frame1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QGroupBox *Frame3 = nullptr;
    QLabel *Label1 = nullptr;
    QTableView *F1Data = nullptr;

    // Converter panel, in Frame1.
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLineEdit *txtCompIn = nullptr;
    QLineEdit *txtCIn = nullptr;
    QComboBox *cmbUnitIn = nullptr;
    QLineEdit *txtCompOut = nullptr;
    QLineEdit *txtCOut = nullptr;
    QComboBox *cmbUnitOut = nullptr;
    QComboBox *cmbDigits = nullptr;
    QPushButton *cmdSolve = nullptr;
    StatusLabel *lblStatus1 = nullptr;

    // Text analysis panel, in Frame2.
    QPlainTextEdit *txtOtp = nullptr;
    QPushButton *cmdSolve1 = nullptr;
    StatusLabel *lblStatus2 = nullptr;

    // Grid analysis panel, in Frame3.
    QLineEdit *txtC3 = nullptr;
    QPushButton *cmdSolve3 = nullptr;
    SheetView *F1R = nullptr;
    StatusLabel *lblStatus3 = nullptr;
};

} // namespace QelCnv
