/*
 * Holds the product window's help text as static pieces and puts a page together on request.
 * Pages() builds its table on the first call and returns the same one afterwards; ProductHelpPage
 * writes the caption, ":" and a blank line, then appends each piece, starting a new line before
 * every piece flagged newLine. A page number outside 0..2 gives an empty string from both
 * functions.
 */
#include "products/ProductHelp.h"

#include <array>
#include <vector>

namespace mako68 {

namespace {

// A piece without newLine continues the paragraph of the piece before it.
struct Piece {
    bool newLine;  // the piece starts a paragraph of its own
    // Points at a UTF-16 string literal, which lasts for the whole program.
    const char16_t* text;
};

// Indexed by page number in the same order as Pages(), so caption i names page i.
const std::array<const char16_t*, kProductHelpPages> kCaptions{
    u"关于下料数据的自动生成", u"产品数据库的结构", u"数据编辑操作"};

const std::array<std::vector<Piece>, kProductHelpPages>& Pages() {
    // A function-local static: built on the first call and reused by every later one.
    static const std::array<std::vector<Piece>, kProductHelpPages> pages{
        std::vector<Piece>{
            {false, u"     利用本程序可以将各类产品所用到的板料零件尺寸数据输入到数据库中,"},
            {false,
             u"以后就只需到这里选取产品，确定开料数量几套，即可自动生成下料所需的尺寸数据表，十分方"
             u"便。"},
            {true,
             u"     "
             u"按下‘加入’按钮后可将当前显示的产品数据自动加入到本次下料所需的总数据表中，当然还可继"
             u"续从不同的数据表中采集数据选入。对于那些相同尺寸规格、相同用料的同名零件已经自动将其"
             u"数量合并起来了，以减少零件种类。"},
            {false,
             u"几种产品合在一起套裁时便于提高板材的利用率，对于相同尺寸的零件，如其零件名称图号或用"
             u"材不一样则不会合并。"},
            {true,
             u"     "
             u"按下‘分类’按钮后，自动生成按用料不同的分批下料数据表，可以在下面的列表中分批查看。下"
             u"料方案设计所需的数据是根据材料的规格与厚度分批处理的，不同厚度或不同材质均可自动分批"
             u"处理。但每个分类后生成后的数据表中零件种数不要超出64种，每一种零件的个数可多达32000"
             u"个，同一分类数据表中的零件种数超过64种时应分批处理。"},
        },
        std::vector<Piece>{
            {false,
             u"     "
             u"产品数据库分为‘产品分类’和‘产品名称’两级，每个产品分类一个数据库文件，同一个类型中不"
             u"同规格的各产品作为一系列数据表存放在同一个标准的 Access "
             u"数据库文件中，可采用各种数据库处理工具对其进行编辑、修改。"},
            {true,
             u"     只要在产品数据库文件名的前面加上 TCP "
             u"三个英文字母即可自动加入本软件的菜单中使用。当然应该复制到本软件安装目录中，在该目录"
             u"中可以看到文件名前面加有 TCP 三个英文字母的MDB文件即是样板数据库，可以参考。"},
            {true,
             u"     数据表的结构由八个字段组成，分别是 序号、长度、宽度、数量、定向、名称、厚度 和 "
             u"材料。参见软件安装目录中数据库样板文件。"},
            {true,
             u"     "
             u"需要说明的是，使用本软件不需要研究其数据表的结构，在此解释库结构是应有些用户单位软件"
             u"开发人员的要求而为。不要误认会需要用户自己另行加工操作数据库系统。这里的数据编辑操作"
             u"只要会打字就可以了。"},
        },
        std::vector<Piece>{
            {false,
             u"     "
             u"数据表中的记录数据可以进行增加、删除、修改等编辑处理。在表格数据编辑时，序号会自动处"
             u"理，不必对其进行修改或输入,"
             u"其它栏目数据输入或修改后都可以按回车键，自动转入到下一个编辑位置，操作起来十分方便"
             u"。"},
            {true, u"     点一下表格各列的表题栏可以自动按该栏的值进行重新排序。"},
            {true,
             u"     "
             u"不同分类数据库的选择在菜单的第一栏中，不同产品规格的数据在菜单的第二栏中选择。产品分"
             u"类及产品规格的添加与删除操作可以直接利用屏幕上相应的按钮。"},
            {true,
             u"     "
             u"要在表格中添加一行新的数据可以直接在数据表的底行输入即可。要删除一行数据可以在数据表"
             u"这一行的最左边点一下选中整行，然后按一下键盘上的‘删除’键[DEL]"
             u"，即可轻松地将其删除。"},
            {true,
             u"     "
             u"数据库的输入工作可以逐步完成，程序会自动保存起来，日积月累逐步形成一个产品信息库。每"
             u"个记录中输入的数据必须符合生产实际，不要不切实际地随便乱造。"},
        },
    };
    return pages;
}

}  // namespace

QString ProductHelpCaption(int page) {
    // Guards the array index; both arrays hold exactly kProductHelpPages entries.
    if (page < 0 || page >= kProductHelpPages) return {};
    return QString::fromUtf16(kCaptions[page]);
}

QString ProductHelpPage(int page) {
    if (page < 0 || page >= kProductHelpPages) return {};
    // The caption is followed by ":" and two line breaks, so the text starts after one blank line.
    QString text = ProductHelpCaption(page) + QStringLiteral(":\n\n");
    for (const Piece& piece : Pages()[page]) {
        // Page 0's pieces are flagged false, false, true, false, true, giving three paragraphs:
        // pieces 1 and 2, pieces 3 and 4, then piece 5.
        if (piece.newLine) text += QLatin1Char('\n');
        text += QString::fromUtf16(piece.text);
    }
    return text;
}

}  // namespace mako68
