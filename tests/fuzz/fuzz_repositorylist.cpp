// Repository documents of arbitrary bytes through the real list object: the top-level list and
// two sub-lists are served as local files ("@DIR@" in a document stands for their directory's
// URL), merged as they arrive, then filtered by a board list. The input is the top list, the
// sub-lists "a.json" and "b.json" and the board filter, separated by 0x1e. Anything that is not
// a local file goes to a proxy that refuses at once, so the network is never asked.

#include "fuzzinput.h"
#include "repositorylist.h"

#include <QAbstractEventDispatcher>
#include <QNetworkProxy>
#include <QTemporaryDir>
#include <QUrl>

namespace
{
QTemporaryDir *dir = nullptr;

void serve(const QString &name, QByteArray document)
{
    document.replace("@DIR@", QUrl::fromLocalFile(dir->path()).toEncoded());
    QFile f(dir->filePath(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(document) != document.size())
        std::abort();
}

// Until every request has been answered: the list has no signal for "all sub-lists done".
void runUntilIdle()
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    int idleRounds = 0;
    for (int round = 0; round < 10000 && idleRounds < 3; round++)
        idleRounds = dispatcher->processEvents(QEventLoop::AllEvents) ? 0 : idleRounds + 1;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    q5fuzz::initialize(argc, argv);
    dir = new QTemporaryDir;
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 9));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> documents = q5fuzz::splitDocuments(data, size, 4);
    serve(QStringLiteral("list.json"), documents.at(0));
    serve(QStringLiteral("a.json"), documents.at(1));
    serve(QStringLiteral("b.json"), documents.at(2));

    RepositoryList list;
    list.fetch(QUrl::fromLocalFile(dir->filePath(QStringLiteral("list.json"))));
    runUntilIdle();
    list.setHardwareFilter(documents.at(3), size % 2);
    list.filteredList();
    list.completeList().toJson();
    return 0;
}
