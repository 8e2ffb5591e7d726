using System;
using System.IO;
using System.Text;

namespace VURurOrodozi.Tools
{
    /// <summary>
    /// Writes the C# of the generic wrapper families that differ only by their count of type arguments
    /// (GenericAction ... GenericAction16, GenericFunc ... GenericFunc17, GenericTuple ... GenericTuple8 and
    /// the single delegates beside them), one file per family, from a table and a template.
    /// </summary>
    /// <remarks>
    /// Usage: delegategen.exe --table families.txt --template families.template --out &lt;folder&gt;
    /// Each file is named after its family's class column (GenericAction.cs).
    /// </remarks>
    public static class DelegateFamilyGenerator
    {
        public static int Main(string[] args)
        {
            try
            {
                string table = null, template = null, output = null;
                for (int i = 0; i < args.Length; i++)
                {
                    if (i + 1 < args.Length && args[i] == "--table")
                        table = args[++i];
                    else if (i + 1 < args.Length && args[i] == "--template")
                        template = args[++i];
                    else if (i + 1 < args.Length && args[i] == "--out")
                        output = args[++i];
                    else
                        throw new ArgumentException(string.Format("unexpected argument '{0}'", args[i]));
                }
                if (table == null || template == null || output == null)
                    throw new ArgumentException("usage: delegategen.exe --table <families.txt> --template <families.template> --out <folder>");

                var families = FamilyTable.Read(table);
                var writer = new FamilyTemplate(template);
                Directory.CreateDirectory(output);
                foreach (Family family in families)
                {
                    if (!writer.Knows(family.Kind))
                        throw new FormatException(string.Format("{0}: the template has no sections of kind '{1}'", family.Where, family.Kind));
                    string path = Path.Combine(output, family.Class + ".cs");
                    string text = writer.Write(family);
                    File.WriteAllText(path, text, new UTF8Encoding(false));
                }
                return 0;
            }
            catch (Exception e)
            {
                Console.Error.WriteLine("delegategen: " + e.Message);
                return 1;
            }
        }
    }
}
