#pragma once

class QWidget;

// Opens the "Download engine" dialog over parent, window-modal; it deletes itself when closed.
void showEngineDialog(QWidget *parent);
