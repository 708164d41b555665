// Draws the task pictures: each program's problem statement (equation,
// conditions, domain) rendered as rich text into a PNG of the size its window
// expects. Run by make_task_pictures.sh; the images it writes are committed
// under each program's res/ and compiled in as resources.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <cstdio>

namespace {

struct Picture {
    const char* file;  // relative to the source root
    int width;
    int height;
    const char* html;
};

// ∂ for the partial derivatives; sub/sup for indices and powers.
const Picture pictures[] = {
    {"odebench/res/task1.png", 293, 96,
     "<p>y'' + p(x)y' + q(x)y + f(x) = 0</p>"
     "<p>y(a) = y<sub>0</sub>,&nbsp;&nbsp; y'(a) = y<sub>01</sub></p>"
     "<p>x &isin; [a; b]</p>"},
    {"odebench/res/task2.png", 324, 96,
     "<p>r(x)y'' + p(x)y' + q(x)y + f(x) = 0</p>"
     "<p>&alpha;y(a) + &beta;y'(a) = y<sub>0</sub>,&nbsp;&nbsp; "
     "&delta;y(b) + &gamma;y'(b) = y<sub>1</sub></p>"
     "<p>x &isin; [a; b]</p>"},
    {"heatbench/res/task.png", 420, 190,
     "<p>&part;u/&part;t = a&middot;&part;<sup>2</sup>u/&part;x<sup>2</sup> + "
     "b&middot;&part;u/&part;x + c&middot;u + f(x,t)</p>"
     "<p>&alpha;&middot;u<sub>x</sub>(0,t) + &beta;&middot;u(0,t) = &phi;<sub>0</sub>(t)</p>"
     "<p>&gamma;&middot;u<sub>x</sub>(l,t) + &delta;&middot;u(l,t) = &phi;<sub>l</sub>(t)</p>"
     "<p>u(x,0) = &psi;(x)</p>"
     "<p>x &isin; [0; l],&nbsp;&nbsp; t &isin; [0; T],&nbsp;&nbsp; "
     "&sigma; = a&tau;/h<sup>2</sup></p>"},
    {"wavebench/res/task.png", 440, 210,
     "<p>&part;<sup>2</sup>u/&part;t<sup>2</sup> + e&middot;&part;u/&part;t = "
     "a<sup>2</sup>&middot;&part;<sup>2</sup>u/&part;x<sup>2</sup> + "
     "b&middot;&part;u/&part;x + c&middot;u + f(x,t)</p>"
     "<p>&alpha;&middot;u<sub>x</sub>(0,t) + &beta;&middot;u(0,t) = &phi;<sub>0</sub>(t)</p>"
     "<p>&gamma;&middot;u<sub>x</sub>(l,t) + &delta;&middot;u(l,t) = &phi;<sub>l</sub>(t)</p>"
     "<p>u(x,0) = &psi;<sub>1</sub>(x),&nbsp;&nbsp; u<sub>t</sub>(x,0) = &psi;<sub>2</sub>(x)</p>"
     "<p>x &isin; [0; l],&nbsp;&nbsp; t &isin; [0; T],&nbsp;&nbsp; &sigma; = a&tau;/h</p>"},
    {"laplacebench/res/task.png", 440, 210,
     "<p>&part;<sup>2</sup>u/&part;x<sup>2</sup> + &part;<sup>2</sup>u/&part;y<sup>2</sup> + "
     "b<sub>x</sub>&middot;&part;u/&part;x + b<sub>y</sub>&middot;&part;u/&part;y + c&middot;u + "
     "f(x,y) = 0</p>"
     "<p>&alpha;<sub>1</sub>&middot;u<sub>x</sub>(0,y) + &beta;<sub>1</sub>&middot;u(0,y) = "
     "&phi;<sub>1</sub>(y)</p>"
     "<p>&alpha;<sub>2</sub>&middot;u<sub>x</sub>(l<sub>x</sub>,y) + "
     "&beta;<sub>2</sub>&middot;u(l<sub>x</sub>,y) = &phi;<sub>2</sub>(y)</p>"
     "<p>&alpha;<sub>3</sub>&middot;u<sub>y</sub>(x,0) + &beta;<sub>3</sub>&middot;u(x,0) = "
     "&phi;<sub>3</sub>(x)</p>"
     "<p>&alpha;<sub>4</sub>&middot;u<sub>y</sub>(x,l<sub>y</sub>) + "
     "&beta;<sub>4</sub>&middot;u(x,l<sub>y</sub>) = &phi;<sub>4</sub>(x)</p>"
     "<p>x &isin; [0; l<sub>x</sub>],&nbsp;&nbsp; y &isin; [0; l<sub>y</sub>]</p>"},
    {"heat2dbench/res/task.png", 440, 220,
     "<p>&part;u/&part;t = a&middot;&part;<sup>2</sup>u/&part;x<sup>2</sup> + "
     "b&middot;&part;<sup>2</sup>u/&part;y<sup>2</sup> + f(x,y,t)</p>"
     "<p>&alpha;<sub>1</sub>&middot;u<sub>x</sub>(0,y,t) + &beta;<sub>1</sub>&middot;u(0,y,t) = "
     "&phi;<sub>1</sub>(y,t)</p>"
     "<p>&alpha;<sub>2</sub>&middot;u<sub>x</sub>(l<sub>x</sub>,y,t) + "
     "&beta;<sub>2</sub>&middot;u(l<sub>x</sub>,y,t) = &phi;<sub>2</sub>(y,t)</p>"
     "<p>&alpha;<sub>3</sub>&middot;u<sub>y</sub>(x,0,t) + &beta;<sub>3</sub>&middot;u(x,0,t) = "
     "&phi;<sub>3</sub>(x,t)</p>"
     "<p>&alpha;<sub>4</sub>&middot;u<sub>y</sub>(x,l<sub>y</sub>,t) + "
     "&beta;<sub>4</sub>&middot;u(x,l<sub>y</sub>,t) = &phi;<sub>4</sub>(x,t)</p>"
     "<p>u(x,y,0) = &psi;(x,y)</p>"
     "<p>x &isin; [0; l<sub>x</sub>],&nbsp;&nbsp; y &isin; [0; l<sub>y</sub>],&nbsp;&nbsp; "
     "t &isin; [0; T]</p>"},
};

// The largest point size at which the text fits the picture.
void render(const Picture& p, const QString& root)
{
    QTextDocument doc;
    doc.setDocumentMargin(4);
    const QString html = QString::fromUtf8(
                             "<html><body style=\"font-family:'DejaVu Serif','Times New Roman',serif;"
                             "font-style:italic\">") +
                         QString::fromUtf8(p.html) + QStringLiteral("</body></html>");
    int size = 20;
    for (; size > 6; --size) {
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPixelSize(size);
        doc.setDefaultFont(font);
        doc.setDefaultStyleSheet(QStringLiteral("p { margin: 0; }"));
        doc.setHtml(html);
        doc.setTextWidth(-1);
        const QSizeF need = doc.size();
        if (need.width() <= p.width && need.height() <= p.height)
            break;
    }
    QImage image(p.width, p.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QSizeF need = doc.size();
    painter.translate((p.width - need.width()) / 2, (p.height - need.height()) / 2);
    doc.drawContents(&painter);
    painter.end();
    const QString path = QDir(root).filePath(QString::fromUtf8(p.file));
    if (!image.save(path, "PNG"))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    else
        std::printf("%s (%d px)\n", qPrintable(path), size);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    for (const Picture& p : pictures)
        render(p, root);
    return 0;
}
