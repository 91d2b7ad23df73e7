// Replays a fuzz target's corpus and seeded mutations of it without libFuzzer: every file of the
// corpus folder, then 2,000 inputs made from them by flipping, inserting, deleting, repeating and
// splicing bytes with a fixed seed, so every run checks the same inputs.

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size);

namespace {

void run(const QByteArray& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.constData()),
                           size_t(input.size()));
}

QByteArray mutated(const std::vector<QByteArray>& corpus, std::mt19937& random) {
    const auto pick = [&](qsizetype bound) {
        return bound <= 0
                   ? qsizetype(0)
                   : qsizetype(std::uniform_int_distribution<qsizetype>(0, bound - 1)(random));
    };
    QByteArray input = corpus[size_t(pick(qsizetype(corpus.size())))];
    static const char interesting[] = "0123456789 .,-+eE\r\n\t*";
    const int edits = 1 + int(pick(8));
    for (int e = 0; e < edits; ++e) {
        const qsizetype at = pick(input.size() + 1);
        switch (pick(6)) {
        case 0: // flip a byte
            if (at < input.size()) input[at] = char(input[at] ^ (1 << pick(8)));
            break;
        case 1: // insert a character numbers and lines are made of
            input.insert(at, interesting[pick(sizeof interesting - 1)]);
            break;
        case 2: // delete a run
            input.remove(at, pick(16) + 1);
            break;
        case 3: // repeat a run
            input.insert(at, input.mid(at, pick(64) + 1).repeated(int(pick(4)) + 1));
            break;
        case 4: // splice with another input
            input = input.left(at) + corpus[size_t(pick(qsizetype(corpus.size())))].mid(at);
            break;
        default: // a random byte
            input.insert(at, char(pick(256)));
        }
    }
    return input;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s corpus-folder\n", argv[0]);
        return 2;
    }
    std::vector<QByteArray> corpus;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) return 2;
        corpus.push_back(file.readAll());
    }
    if (corpus.empty()) {
        std::fprintf(stderr, "no corpus in %s\n", argv[1]);
        return 2;
    }
    for (const QByteArray& input : corpus)
        run(input);
    std::mt19937 random(20260305);
    constexpr int Mutations = 2000;
    for (int i = 0; i < Mutations; ++i)
        run(mutated(corpus, random));
    std::printf("%zu corpus inputs and %d mutations replayed\n", corpus.size(), Mutations);
    return 0;
}
