using System.Reflection;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

[assembly: AssemblyTitle("VURurOrodozi")]
[assembly: AssemblyDescription("Velorin Common Language Runtime Library")]
[assembly: AssemblyCompany("Velorin Technologies")]
[assembly: AssemblyProduct("Velorin Runtime Environment")]
[assembly: AssemblyVersion("6.0.7.5")]
[assembly: AssemblyFileVersion("6.0.7.5")]
[assembly: ComVisible(true)]
[assembly: Guid("0A23A9F8-6468-43C9-BEBA-CFDAB2977872")]
