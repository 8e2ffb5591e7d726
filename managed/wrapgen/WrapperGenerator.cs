using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Linq;

namespace VURurOrodozi.Tools.WrapperGeneration
{
    /// <summary>
    /// Builds the model of the framework wrapper classes from the platform's reference and implementation
    /// assemblies and the rule tables, and writes it as one file of the build tree.
    /// </summary>
    /// <remarks>
    /// Usage: wrapgen.exe --data &lt;folder&gt; --reference &lt;folder&gt; --implementation &lt;folder&gt; --model &lt;file&gt;
    /// </remarks>
    public static class WrapperGenerator
    {
        public static int Main(string[] args)
        {
            Dictionary<string, string> options;
            try
            {
                options = Options(args, "--data", "--reference", "--implementation", "--model");
            }
            catch (ArgumentException e)
            {
                Console.Error.WriteLine("wrapgen: " + e.Message);
                Console.Error.WriteLine("usage: wrapgen --data <folder> --reference <folder> --implementation <folder> --model <file>");
                return 2;
            }
            var clock = Stopwatch.StartNew();
            try
            {
                RuleTables tables = RuleTables.Load(options["--data"]);
                List<WrapperClass> classes;
                ModelBuilder builder;
                using (var reference = new AssemblyFolder(options["--reference"]))
                using (var implementation = new AssemblyFolder(options["--implementation"]))
                {
                    builder = new ModelBuilder(tables, reference, implementation);
                    classes = builder.Build();
                }
                string text = ModelFile.Write(classes, builder.Enumerations);
                ModelFile.Write(options["--model"], text);
                foreach (string collision in builder.Collisions)
                {
                    Console.WriteLine("wrapgen: name clash settled: " + collision);
                }
                Console.WriteLine(string.Format(
                    "wrapgen: {0} classes, {1} numbered members, model {2:F1} MB; {3} types and {4} members missing from Mono placed last; {5:F1} s, peak {6} MB",
                    classes.Count, classes.Sum(c => c.Members.Count(m => m.DispId >= 0)), text.Length / 1048576.0,
                    builder.TypesMissingFromImplementation, builder.MembersMissingFromImplementation,
                    clock.Elapsed.TotalSeconds, PeakMegabytes()));
                return 0;
            }
            catch (Exception e) when (e is IOException || e is FormatException || e is InvalidOperationException
                                      || e is UnauthorizedAccessException)
            {
                Console.Error.WriteLine("wrapgen: " + e.Message);
                return 1;
            }
        }

        private static Dictionary<string, string> Options(string[] args, params string[] required)
        {
            var options = new Dictionary<string, string>(StringComparer.Ordinal);
            for (int i = 0; i < args.Length; i++)
            {
                if (!required.Contains(args[i]) || i + 1 == args.Length)
                {
                    throw new ArgumentException("unexpected argument '" + args[i] + "'");
                }
                options[args[i]] = args[++i];
            }
            foreach (string name in required.Where(n => !options.ContainsKey(n)))
            {
                throw new ArgumentException("missing " + name);
            }
            return options;
        }

        /// <summary>The process's peak resident memory, from the kernel's status file.</summary>
        private static long PeakMegabytes()
        {
            try
            {
                string line = File.ReadLines("/proc/self/status").FirstOrDefault(l => l.StartsWith("VmHWM:", StringComparison.Ordinal));
                return line == null ? -1 : long.Parse(line.Split((char[])null, StringSplitOptions.RemoveEmptyEntries)[1]) / 1024;
            }
            catch (IOException)
            {
                return -1;
            }
        }
    }
}
