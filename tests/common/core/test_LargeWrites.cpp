#include "platform/LargeWrites.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <vector>

// A buffer is handed to the writer in consecutive pieces of at most kLargeWritePiece bytes, each
// with its offset, covering it exactly; the first piece refused ends the writing.
TEST(LargeWrites, PiecesCoverTheBufferInOrderAndStopAtARefusal)
{
    const qsizetype pieza = platform::kLargeWritePiece;
    QByteArray datos(2 * pieza + 12345, '\0');
    for (qsizetype i = 0; i < datos.size(); ++i)
        datos[i] = char(i * 7 + i / 4099);
    for (const qsizetype tamano : {qsizetype(0), qsizetype(1), pieza - 1, pieza, pieza + 1, datos.size()}) {
        SCOPED_TRACE(tamano);
        QByteArray copia;
        std::vector<qsizetype> desdes;
        ASSERT_TRUE(platform::writeInPieces(datos.constData(), tamano, [&](const char* p, qsizetype n, qsizetype desde) {
            EXPECT_EQ(p, datos.constData() + desde);
            EXPECT_GT(n, 0);
            EXPECT_LE(n, pieza);
            desdes.push_back(desde);
            copia.append(p, n);
            return true;
        }));
        EXPECT_EQ(copia, datos.left(tamano));
        EXPECT_EQ(qsizetype(desdes.size()), (tamano + pieza - 1) / pieza);
    }
    int llamadas = 0;
    EXPECT_FALSE(platform::writeInPieces(datos.constData(), datos.size(), [&](const char*, qsizetype, qsizetype) {
        return ++llamadas < 2;
    }));
    EXPECT_EQ(llamadas, 2);
}
