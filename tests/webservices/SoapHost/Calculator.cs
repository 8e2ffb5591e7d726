using System.Web.Services;

namespace VelorinTest.WebServices
{
    /// <summary>A structure crossing the wire as a complex type.</summary>
    public struct Point
    {
        public int X;
        public int Y;
    }

    /// <summary>The service the loopback host serves: numbers, strings, a structure and an array.</summary>
    [WebService(Namespace = Calculator.Namespace)]
    public class Calculator : WebService
    {
        public const string Namespace = "http://velorin.test/calculator";

        [WebMethod]
        public int Add(int a, int b)
        {
            return a + b;
        }

        [WebMethod]
        public string Concat(string first, string second)
        {
            return first + second;
        }

        [WebMethod]
        public Point Move(Point point, int dx, int dy)
        {
            point.X += dx;
            point.Y += dy;
            return point;
        }

        [WebMethod]
        public int[] Range(int count)
        {
            var values = new int[count];
            for (int i = 0; i < count; i++)
                values[i] = i;
            return values;
        }
    }
}
