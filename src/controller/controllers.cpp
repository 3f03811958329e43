#include "controllers.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>

Controllers::Controllers() : _boardEnvironment(_repository)
{
    QObject::connect(&_language, &Language::translationChanged, &_repository,
                     &Repository::retranslate);
    _imageWriter.setRepository(&_repository);
    _imageWriter.setLanguage(&_language);
}

void Controllers::publishTo(QQmlApplicationEngine &engine)
{
    _language.setEngine(&engine);
    _imageFileDialog.setEngine(&engine);
    QQmlContext *context = engine.rootContext();
    context->setContextProperty(QStringLiteral("imageWriter"), &_imageWriter);
    context->setContextProperty(QStringLiteral("driveListModel"), _imageWriter.getDriveList());
    context->setContextProperty(QStringLiteral("repository"), &_repository);
    context->setContextProperty(QStringLiteral("boardEnvironment"), &_boardEnvironment);
    context->setContextProperty(QStringLiteral("language"), &_language);
    context->setContextProperty(QStringLiteral("customizationSettings"), &_customizationSettings);
    context->setContextProperty(QStringLiteral("imageFileDialog"), &_imageFileDialog);
}

// A signal or function missing on either side is reported by Qt in the run log.
void Controllers::connectToWindow(QObject *window)
{
    const struct {
        QObject *sender;
        const char *signal;
        const char *function;
    } connections[] = {
        {&_imageWriter, SIGNAL(downloadProgress(QVariant, QVariant)),
         SLOT(onDownloadProgress(QVariant, QVariant))},
        {&_imageWriter, SIGNAL(sendProgress(QVariant)), SLOT(onSendingProgress(QVariant))},
        {&_imageWriter, SIGNAL(verifyProgress(QVariant, QVariant)),
         SLOT(onVerifyProgress(QVariant, QVariant))},
        {&_imageWriter, SIGNAL(dfuProgress(QVariant, QVariant)),
         SLOT(onDfuProgress(QVariant, QVariant))},
        {&_imageWriter, SIGNAL(dfuAuthRequired()), SLOT(onDfuAuthRequired())},
        {&_imageWriter, SIGNAL(preparationStatusUpdate(QVariant)),
         SLOT(onPreparationStatusUpdate(QVariant))},
        {&_imageWriter, SIGNAL(error(QVariant)), SLOT(onError(QVariant))},
        {&_imageWriter, SIGNAL(success()), SLOT(onSuccess())},
        {&_imageWriter, SIGNAL(cancelled()), SLOT(onCancelled())},
        {&_imageWriter, SIGNAL(finalizing()), SLOT(onFinalizing())},
        {&_imageFileDialog, SIGNAL(fileSelected(QVariant)), SLOT(onFileSelected(QVariant))},
        {&_boardEnvironment, SIGNAL(networkOnline()), SLOT(fetchOSlist())},
        {&_repository, SIGNAL(osListPrepared()), SLOT(onOsListPrepared())},
    };
    for (const auto &c : connections)
        QObject::connect(c.sender, c.signal, window, c.function);
}
