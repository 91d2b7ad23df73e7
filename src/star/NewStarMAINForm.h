#pragma once

#include "frame/ChildForm.h"

// The STAR tool's entry window: a method button (sigma-A, sigma-E, solar radiation) or the NCDC
// button asks for the hourly meteorological file and hands over to the hourly data window or the
// NCDC set-up window; "Create Wind File For TORIX-PC" converts a STAR file into a wind file.
// Created once; its first loading resets the parameter places of the STAR state, and Exit only
// hides it.
class NewStarMAINForm : public ChildForm {
    Q_OBJECT

public:
    explicit NewStarMAINForm(QWidget* parent = nullptr);

    void ShowForm(Controller* inController);

    // Asks for the hourly meteorological file; true when one was chosen and accepted, its path
    // (as the dialog gave it) then in MetFileName. Refusals say why.
    bool GetMetFileInfo();

    void NCDCButt_Click();
    void SigmaAbutt_Click();
    void Sigmaebutt_Click();
    void SrdtButt_Click();
    void Command3D2_Click();
    void Command3D1_Click();
    void Helpopt_Click();

protected:
    void Form_Load() override;

private:
    void chooseMethod(const char* procedure, const QString& method);
};
