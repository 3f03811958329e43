#pragma once

#include "boardenvironment.h"
#include "customizationsettings.h"
#include "drivelistmodel.h"
#include "imagefiledialog.h"
#include "jobcontroller.h"
#include "language.h"
#include "repository.h"

class QQmlApplicationEngine;

// Every object the window talks to, made and wired together once: the job controller, the drive
// list, the repository, the board environment, the language, the customization settings and the
// image file dialog.
class Controllers
{
public:
    Controllers();

    JobController &jobController() { return _jobController; }
    DriveListModel &driveList() { return _driveList; }
    Repository &repository() { return _repository; }
    BoardEnvironment &boardEnvironment() { return _boardEnvironment; }
    Language &language() { return _language; }
    CustomizationSettings &customizationSettings() { return _customizationSettings; }
    ImageFileDialog &imageFileDialog() { return _imageFileDialog; }

    // Publishes each object under its QML name ("jobController", "driveListModel",
    // "repository", "boardEnvironment", "language", "customizationSettings",
    // "imageFileDialog"), the job controller's enumerations as the type JobController of the
    // module Q5.Imager, and lets the language and the file dialog use the engine.
    void publishTo(QQmlApplicationEngine &engine);
    // Connects the objects' signals to the functions of the window's root object of the same
    // purpose, by name, so that the window stays plain QML. The window follows the job
    // controller through its properties.
    void connectToWindow(QObject *window);

private:
    Repository _repository;
    BoardEnvironment _boardEnvironment;
    Language _language;
    CustomizationSettings _customizationSettings;
    ImageFileDialog _imageFileDialog;
    DriveListModel _driveList;
    JobController _jobController;
};
