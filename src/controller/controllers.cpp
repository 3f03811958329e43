/*
 * Builds the window's controller objects once and ties them together. Language changes retranslate
 * the repository and the job controller, and the job controller gets the repository and the
 * language. publishTo exposes the objects to QML as context properties, and connectToWindow needs
 * the window's root object, so it can only run once that object exists.
 */
#include "controllers.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QtQml>

// _boardEnvironment keeps a reference to _repository. The class declares _repository before
// _boardEnvironment, so the repository is constructed first.
Controllers::Controllers() : _boardEnvironment(_repository)
{
    QObject::connect(&_language, &Language::translationChanged, &_repository,
                     &Repository::retranslate);
    QObject::connect(&_language, &Language::translationChanged, &_jobController,
                     &JobController::retranslate);
    _jobController.setRepository(&_repository);
    _jobController.setLanguage(&_language);
}

void Controllers::publishTo(QQmlApplicationEngine &engine)
{
    qmlRegisterUncreatableType<JobController>("Q5.Imager", 1, 0, "JobController",
                                              QStringLiteral("published as jobController"));
    _language.setEngine(&engine);
    _imageFileDialog.setEngine(&engine);
    QQmlContext *context = engine.rootContext();
    context->setContextProperty(QStringLiteral("jobController"), &_jobController);
    context->setContextProperty(QStringLiteral("driveListModel"), &_driveList);
    context->setContextProperty(QStringLiteral("repository"), &_repository);
    context->setContextProperty(QStringLiteral("boardEnvironment"), &_boardEnvironment);
    context->setContextProperty(QStringLiteral("language"), &_language);
    context->setContextProperty(QStringLiteral("customizationSettings"), &_customizationSettings);
    context->setContextProperty(QStringLiteral("imageFileDialog"), &_imageFileDialog);
}

// A signal or function missing on either side is reported by Qt in the run log.
void Controllers::connectToWindow(QObject *window)
{
    // SIGNAL and SLOT build string-based connections, so the window's QML functions, which count
    // as slots, are matched by name only when this runs.
    const struct {
        QObject *sender;
        const char *signal;
        const char *function;
    } connections[] = {
        {&_imageFileDialog, SIGNAL(fileSelected(QVariant)), SLOT(onFileSelected(QVariant))},
        {&_boardEnvironment, SIGNAL(networkOnline()), SLOT(fetchOSlist())},
        {&_repository, SIGNAL(osListPrepared()), SLOT(onOsListPrepared())},
    };
    for (const auto &c : connections)
        QObject::connect(c.sender, c.signal, window, c.function);
}
