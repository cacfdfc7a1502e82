// A mouse click on a link of a text browser's page, as a user makes it.
#pragma once

#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

namespace kvtest {

// Scrolls the first link whose address is written `href` in the page into view and clicks it
// with the mouse; false when the page has no such link.
inline bool clicEnEnlace(QTextBrowser& b, const QString& href)
{
    for (QTextBlock bl = b.document()->begin(); bl.isValid(); bl = bl.next())
        for (auto it = bl.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.charFormat().isAnchor() || f.charFormat().anchorHref() != href)
                continue;
            QTextCursor c(b.document());
            c.setPosition(f.position() + 1);
            b.setTextCursor(c);
            b.ensureCursorVisible();
            const QRect r = b.cursorRect(c);
            QTest::mouseClick(b.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(r.left(), r.center().y()));
            return true;
        }
    return false;
}

} // namespace kvtest
