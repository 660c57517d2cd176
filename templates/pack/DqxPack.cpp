// dqx-pack: builds one template package from its sources, for the build, and writes its slot table
// beside it (OUTPUT.slots).
//   dqx-pack COMMON_FOLDER SOURCE.xml OUTPUT
#include "platform/text/TextFile.h"
#include "platform/wordproc/Error.h"
#include "platform/wordproc/TemplateBuilder.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: dqx-pack COMMON_FOLDER SOURCE.xml OUTPUT\n";
        return 2;
    }
    try {
        wordproc::BuiltTemplate built = wordproc::buildTemplate({argv[1], argv[2]});
        text::writeBinaryFileAtomically(argv[3], built.package);
        text::writeBinaryFileAtomically(std::string(argv[3]) + ".slots",
                                        wordproc::slotTableText(built.slots));
    } catch (const wordproc::Error& error) {
        std::cerr << "dqx-pack: " << error.what() << '\n';
        return 1;
    } catch (const text::FileError& error) {
        std::cerr << "dqx-pack: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
