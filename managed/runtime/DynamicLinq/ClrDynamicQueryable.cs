using System.Collections;
using System.Collections.Generic;
using System.Linq;
using System.Linq.Expressions;
using System.Runtime.InteropServices;
using VURurOrodozi.Common;
using VURurOrodozi.DynamicLinq.Common;

namespace VURurOrodozi
{
    /// <summary>
    /// The standard query operators over any .NET sequence held as a queryable, with each lambda given as
    /// text (parsed by the expression parser) or as a lambda object.
    /// </summary>
    /// <remarks>
    /// Every operation builds the operator's call on the source's own expression and hands it to the
    /// source's provider, so a sequence result stays a query until it is enumerated. Most operations exist
    /// for the plain and the generic source kind. An operation that yields one element has a twin ending
    /// in "_", declared right after it, that returns the element as a ClrObject. The numbers 68, 69, 70 and
    /// 76 are not assigned. The class keeps no state.
    /// </remarks>
    [ComVisible(true)]
    public class ClrDynamicQueryable
    {
        [DispId(0)]
        public bool Any(IQueryable source)
        {
            return (bool)DynLinqUtils.Value(Q(source), "Any", false);
        }

        [DispId(1)]
        public bool Any(IQueryable<object> source)
        {
            return (bool)DynLinqUtils.Value(Q(source), "Any", false);
        }

        [DispId(2)]
        public bool Any(IQueryable source, LambdaExpression predicate)
        {
            return (bool)DynLinqUtils.LambdaValue(Q(source), "Any", predicate, false, false);
        }

        [DispId(3)]
        public bool Any(IQueryable source, string predicate, ObjectArray values)
        {
            return DynLinqUtils.Any(Q(source), predicate, V(values));
        }

        [DispId(4)]
        public IQueryable Where(IQueryable source, string predicate, ObjectArray values)
        {
            return DynLinqUtils.Where(Q(source), predicate, V(values));
        }

        [DispId(5)]
        public IQueryable Where(IQueryable<object> source, string predicate, ObjectArray values)
        {
            return DynLinqUtils.Where(Q(source), predicate, V(values));
        }

        [DispId(6)]
        public IQueryable Where(IQueryable source, LambdaExpression predicate)
        {
            return DynLinqUtils.Where(Q(source), predicate);
        }

        [DispId(7)]
        public IQueryable Where(IQueryable<object> source, LambdaExpression predicate)
        {
            return DynLinqUtils.Where(Q(source), predicate);
        }

        [DispId(8)]
        public IQueryable Select(IQueryable source, string selector, ObjectArray values)
        {
            return DynLinqUtils.Select(Q(source), selector, V(values));
        }

        [DispId(9)]
        public IQueryable Select(IQueryable<object> source, string selector, ObjectArray values)
        {
            return DynLinqUtils.Select(Q(source), selector, V(values));
        }

        [DispId(10)]
        public IQueryable Select(IQueryable source, LambdaExpression selector)
        {
            return DynLinqUtils.Select(Q(source), selector);
        }

        [DispId(11)]
        public IQueryable Select(IQueryable<object> source, LambdaExpression selector)
        {
            return DynLinqUtils.Select(Q(source), selector);
        }

        [DispId(12)]
        public IQueryable SelectMany(IQueryable source, string selector, ObjectArray values)
        {
            return DynLinqUtils.SelectMany(Q(source), selector, V(values));
        }

        [DispId(13)]
        public IQueryable SelectMany(IQueryable<object> source, string selector, ObjectArray values)
        {
            return DynLinqUtils.SelectMany(Q(source), selector, V(values));
        }

        [DispId(14)]
        public IQueryable SelectMany(IQueryable source, LambdaExpression selector)
        {
            return DynLinqUtils.SelectMany(Q(source), selector);
        }

        [DispId(15)]
        public IQueryable OrderBy(IQueryable source, string ordering, ObjectArray values)
        {
            return DynLinqUtils.OrderBy(Q(source), ordering, V(values));
        }

        [DispId(16)]
        public IQueryable OrderBy(IQueryable<object> source, string ordering, ObjectArray values)
        {
            return DynLinqUtils.OrderBy(Q(source), ordering, V(values));
        }

        [DispId(17)]
        public IOrderedQueryable OrderBy(IQueryable source, LambdaExpression keySelector)
        {
            return DynLinqUtils.OrderBy(Q(source), keySelector, false);
        }

        [DispId(18)]
        public IOrderedQueryable OrderBy(IQueryable<object> source, LambdaExpression keySelector)
        {
            return DynLinqUtils.OrderBy(Q(source), keySelector, false);
        }

        [DispId(19)]
        public IOrderedQueryable OrderByDescending(IQueryable source, LambdaExpression keySelector)
        {
            return DynLinqUtils.OrderBy(Q(source), keySelector, true);
        }

        [DispId(20)]
        public IOrderedQueryable OrderByDescending(IQueryable<object> source, LambdaExpression keySelector)
        {
            return DynLinqUtils.OrderBy(Q(source), keySelector, true);
        }

        [DispId(21)]
        public IQueryable Take(IQueryable source, int count)
        {
            return DynLinqUtils.TakeOrSkip(Q(source), "Take", count);
        }

        [DispId(22)]
        public IQueryable Take(IQueryable<object> source, int count)
        {
            return DynLinqUtils.TakeOrSkip(Q(source), "Take", count);
        }

        [DispId(23)]
        public IQueryable Skip(IQueryable source, int count)
        {
            return DynLinqUtils.TakeOrSkip(Q(source), "Skip", count);
        }

        [DispId(24)]
        public IQueryable Skip(IQueryable<object> source, int count)
        {
            return DynLinqUtils.TakeOrSkip(Q(source), "Skip", count);
        }

        [DispId(25)]
        public IQueryable GroupBy(IQueryable source, string keySelector, string elementSelector, ObjectArray values)
        {
            return DynLinqUtils.GroupBy(Q(source), keySelector, elementSelector, V(values));
        }

        [DispId(26)]
        public IQueryable GroupBy(IQueryable<object> source, string keySelector, string elementSelector, ObjectArray values)
        {
            return DynLinqUtils.GroupBy(Q(source), keySelector, elementSelector, V(values));
        }

        [DispId(27)]
        public IQueryable GroupBy(IQueryable source, LambdaExpression keySelector, LambdaExpression elementSelector)
        {
            return DynLinqUtils.GroupBy(Q(source), keySelector, elementSelector);
        }

        [DispId(28)]
        public IQueryable GroupBy(IQueryable<object> source, LambdaExpression keySelector, LambdaExpression elementSelector)
        {
            return DynLinqUtils.GroupBy(Q(source), keySelector, elementSelector);
        }

        [DispId(29)]
        public IQueryable GroupBy(IQueryable source, LambdaExpression keySelector)
        {
            return DynLinqUtils.GroupBy(Q(source), keySelector);
        }

        [DispId(30)]
        public IQueryable GroupBy(IQueryable<object> source, LambdaExpression keySelector)
        {
            return DynLinqUtils.GroupBy(Q(source), keySelector);
        }

        [DispId(31)]
        public int Count(IQueryable source)
        {
            return (int)DynLinqUtils.Value(Q(source), "Count", false);
        }

        [DispId(32)]
        public int Count(IQueryable<object> source)
        {
            return (int)DynLinqUtils.Value(Q(source), "Count", false);
        }

        [DispId(33)]
        public int Count(IQueryable source, LambdaExpression predicate)
        {
            return (int)DynLinqUtils.LambdaValue(Q(source), "Count", predicate, false, true);
        }

        [DispId(34)]
        public IOrderedQueryable ThenBy(IOrderedQueryable source, LambdaExpression keySelector)
        {
            return DynLinqUtils.ThenBy(Q(source), keySelector, false);
        }

        [DispId(35)]
        public IOrderedQueryable ThenBy(IOrderedQueryable<object> source, LambdaExpression keySelector)
        {
            return DynLinqUtils.ThenBy(Q(source), keySelector, false);
        }

        [DispId(36)]
        public IOrderedQueryable ThenByDescending(IOrderedQueryable source, LambdaExpression keySelector)
        {
            return DynLinqUtils.ThenBy(Q(source), keySelector, true);
        }

        [DispId(37)]
        public IOrderedQueryable ThenByDescending(IOrderedQueryable<object> source, LambdaExpression keySelector)
        {
            return DynLinqUtils.ThenBy(Q(source), keySelector, true);
        }

        [DispId(38)]
        public object First(IQueryable source)
        {
            return DynLinqUtils.Value(Q(source), "First", true);
        }

        [DispId(39)]
        public ClrObject First_(IQueryable source)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.Value(Q(source), "First", true));
        }

        [DispId(40)]
        public object First(IQueryable<object> source)
        {
            return DynLinqUtils.Value(Q(source), "First", true);
        }

        [DispId(41)]
        public ClrObject First_(IQueryable<object> source)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.Value(Q(source), "First", true));
        }

        [DispId(42)]
        public object First(IQueryable source, LambdaExpression predicate)
        {
            return DynLinqUtils.LambdaValue(Q(source), "First", predicate, false, true);
        }

        [DispId(43)]
        public ClrObject First_(IQueryable source, LambdaExpression predicate)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.LambdaValue(Q(source), "First", predicate, false, true));
        }

        [DispId(44)]
        public object First(IQueryable<object> source, LambdaExpression predicate)
        {
            return DynLinqUtils.LambdaValue(Q(source), "First", predicate, false, true);
        }

        [DispId(45)]
        public ClrObject First_(IQueryable<object> source, LambdaExpression predicate)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.LambdaValue(Q(source), "First", predicate, false, true));
        }

        [DispId(46)]
        public object FirstOrDefault(IQueryable source)
        {
            return DynLinqUtils.Value(Q(source), "FirstOrDefault", true);
        }

        [DispId(47)]
        public ClrObject FirstOrDefault_(IQueryable source)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.Value(Q(source), "FirstOrDefault", true));
        }

        [DispId(48)]
        public object FirstOrDefault(IQueryable<object> source)
        {
            return DynLinqUtils.Value(Q(source), "FirstOrDefault", true);
        }

        [DispId(49)]
        public ClrObject FirstOrDefault_(IQueryable<object> source)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.Value(Q(source), "FirstOrDefault", true));
        }

        [DispId(50)]
        public object FirstOrDefault(IQueryable source, LambdaExpression predicate)
        {
            return DynLinqUtils.LambdaValue(Q(source), "FirstOrDefault", predicate, false, true);
        }

        [DispId(51)]
        public ClrObject FirstOrDefault_(IQueryable source, LambdaExpression predicate)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.LambdaValue(Q(source), "FirstOrDefault", predicate, false, true));
        }

        [DispId(52)]
        public object FirstOrDefault(IQueryable<object> source, LambdaExpression predicate)
        {
            return DynLinqUtils.LambdaValue(Q(source), "FirstOrDefault", predicate, false, true);
        }

        [DispId(53)]
        public ClrObject FirstOrDefault_(IQueryable<object> source, LambdaExpression predicate)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.LambdaValue(Q(source), "FirstOrDefault", predicate, false, true));
        }

        [DispId(54)]
        public object Aggregate(IQueryable source, LambdaExpression func)
        {
            return DynLinqUtils.Aggregate(Q(source), func);
        }

        [DispId(55)]
        public ClrObject Aggregate_(IQueryable source, LambdaExpression func)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.Aggregate(Q(source), func));
        }

        [DispId(56)]
        public object Aggregate(IQueryable source, object seed, LambdaExpression func)
        {
            return DynLinqUtils.Aggregate(Q(source), ClrUtils.UnwrapObject(seed), func);
        }

        [DispId(57)]
        public ClrObject Aggregate_(IQueryable source, object seed, LambdaExpression func)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.Aggregate(Q(source), ClrUtils.UnwrapObject(seed), func));
        }

        [DispId(58)]
        public Type GetElementType(IQueryable source)
        {
            return DynLinqUtils.ElementType(Q(source));
        }

        [DispId(59)]
        public IEnumerable AsEnumerable(Type type, IEnumerable source)
        {
            return DynLinqUtils.AsEnumerable(type, Unwrapped(source));
        }

        [DispId(60)]
        public IEnumerable AsEnumerable(Type type, IEnumerable<object> source)
        {
            return DynLinqUtils.AsEnumerable(type, Unwrapped(source));
        }

        [DispId(61)]
        public IEnumerable AsEnumerable(Type type, IQueryable source)
        {
            return DynLinqUtils.AsEnumerable(type, Unwrapped(source));
        }

        [DispId(62)]
        public IEnumerable AsEnumerable(Type type, ClrObject source)
        {
            return DynLinqUtils.AsEnumerable(type, Unwrapped(source));
        }

        [DispId(63)]
        public IEnumerable AsEnumerable(Type type, object source)
        {
            return DynLinqUtils.AsEnumerable(type, Unwrapped(source));
        }

        [DispId(64)]
        public IEnumerable AsEnumerable(IEnumerable source)
        {
            return Enumerable(source);
        }

        [DispId(65)]
        public IEnumerable AsEnumerable(IEnumerable<object> source)
        {
            return Enumerable(source);
        }

        [DispId(66)]
        public IEnumerable AsEnumerable(IQueryable source)
        {
            return Enumerable(source);
        }

        [DispId(67)]
        public IEnumerable AsEnumerable(ClrObject source)
        {
            return Enumerable(source);
        }

        [DispId(71)]
        public IQueryable AsQueryable(Type type, IEnumerable source)
        {
            return DynLinqUtils.AsQueryable(type, Unwrapped(source));
        }

        [DispId(72)]
        public IQueryable AsQueryable(Type type, IEnumerable<object> source)
        {
            return DynLinqUtils.AsQueryable(type, Unwrapped(source));
        }

        [DispId(73)]
        public IQueryable AsQueryable(Type type, ClrObject source)
        {
            return DynLinqUtils.AsQueryable(type, Unwrapped(source));
        }

        [DispId(74)]
        public IQueryable AsQueryable(Type type, object source)
        {
            return DynLinqUtils.AsQueryable(type, Unwrapped(source));
        }

        [DispId(75)]
        public IQueryable AsQueryable(IEnumerable source)
        {
            return DynLinqUtils.AsQueryable(source);
        }

        [DispId(77)]
        public IQueryable AsQueryable(IEnumerable<object> source)
        {
            return DynLinqUtils.AsQueryable(source);
        }

        [DispId(78)]
        public IQueryable AsQueryable(ClrObject source)
        {
            return DynLinqUtils.AsQueryable((IEnumerable)Unwrapped(source));
        }

        [DispId(79)]
        public IQueryable AsQueryable2(IQueryable source)
        {
            return Q(source);
        }

        [DispId(80)]
        public IQueryable AsQueryable2(IQueryable<object> source)
        {
            return Q(source);
        }

        [DispId(81)]
        public IQueryable AsQueryable2(ClrObject source)
        {
            return Q(source);
        }

        [DispId(82)]
        public IQueryable AsQueryable(object source)
        {
            return DynLinqUtils.AsQueryable((IEnumerable)Unwrapped(source));
        }

        [DispId(83)]
        public IQueryable CreateQuery(IQueryProvider provider, Expression expression)
        {
            return Provider(provider).CreateQuery(expression);
        }

        [DispId(84)]
        public IQueryable CreateQuery(IQueryable source, Expression expression)
        {
            return Provider(Q(source)).CreateQuery(expression);
        }

        [DispId(85)]
        public object Execute(IQueryProvider provider, Expression expression)
        {
            return Provider(provider).Execute(expression);
        }

        [DispId(86)]
        public ClrObject Execute_(IQueryProvider provider, Expression expression)
        {
            return ClrUtils.AsClrObject(Provider(provider).Execute(expression));
        }

        [DispId(87)]
        public object Last(IQueryable source)
        {
            return DynLinqUtils.Value(Q(source), "Last", true);
        }

        [DispId(88)]
        public ClrObject Last_(IQueryable source)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.Value(Q(source), "Last", true));
        }

        [DispId(89)]
        public object Last(IQueryable<object> source)
        {
            return DynLinqUtils.Value(Q(source), "Last", true);
        }

        [DispId(90)]
        public ClrObject Last_(IQueryable<object> source)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.Value(Q(source), "Last", true));
        }

        [DispId(91)]
        public object Last(IQueryable source, LambdaExpression predicate)
        {
            return DynLinqUtils.LambdaValue(Q(source), "Last", predicate, false, true);
        }

        [DispId(92)]
        public ClrObject Last_(IQueryable source, LambdaExpression predicate)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.LambdaValue(Q(source), "Last", predicate, false, true));
        }

        [DispId(93)]
        public object Last(IQueryable<object> source, LambdaExpression predicate)
        {
            return DynLinqUtils.LambdaValue(Q(source), "Last", predicate, false, true);
        }

        [DispId(94)]
        public ClrObject Last_(IQueryable<object> source, LambdaExpression predicate)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.LambdaValue(Q(source), "Last", predicate, false, true));
        }

        [DispId(95)]
        public object LastOrDefault(IQueryable source)
        {
            return DynLinqUtils.Value(Q(source), "LastOrDefault", true);
        }

        [DispId(96)]
        public ClrObject LastOrDefault_(IQueryable source)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.Value(Q(source), "LastOrDefault", true));
        }

        [DispId(97)]
        public object LastOrDefault(IQueryable<object> source)
        {
            return DynLinqUtils.Value(Q(source), "LastOrDefault", true);
        }

        [DispId(98)]
        public ClrObject LastOrDefault_(IQueryable<object> source)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.Value(Q(source), "LastOrDefault", true));
        }

        [DispId(99)]
        public object LastOrDefault(IQueryable source, LambdaExpression predicate)
        {
            return DynLinqUtils.LambdaValue(Q(source), "LastOrDefault", predicate, false, true);
        }

        [DispId(100)]
        public ClrObject LastOrDefault_(IQueryable source, LambdaExpression predicate)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.LambdaValue(Q(source), "LastOrDefault", predicate, false, true));
        }

        [DispId(101)]
        public object LastOrDefault(IQueryable<object> source, LambdaExpression predicate)
        {
            return DynLinqUtils.LambdaValue(Q(source), "LastOrDefault", predicate, false, true);
        }

        [DispId(102)]
        public long LongCount(IQueryable source)
        {
            return (long)DynLinqUtils.Value(Q(source), "LongCount", false);
        }

        [DispId(103)]
        public long LongCount(IQueryable<object> source)
        {
            return (long)DynLinqUtils.Value(Q(source), "LongCount", false);
        }

        [DispId(104)]
        public long LongCount(IQueryable source, LambdaExpression predicate)
        {
            return (long)DynLinqUtils.LambdaValue(Q(source), "LongCount", predicate, false, true);
        }

        [DispId(105)]
        public long LongCount(IQueryable<object> source, LambdaExpression predicate)
        {
            return (long)DynLinqUtils.LambdaValue(Q(source), "LongCount", predicate, false, true);
        }

        [DispId(106)]
        public bool All(IQueryable source, string predicate, ObjectArray values)
        {
            return DynLinqUtils.All(Q(source), predicate, V(values));
        }

        [DispId(107)]
        public bool All(IQueryable<object> source, string predicate, ObjectArray values)
        {
            return DynLinqUtils.All(Q(source), predicate, V(values));
        }

        [DispId(108)]
        public bool All(IQueryable source, LambdaExpression predicate)
        {
            return (bool)DynLinqUtils.LambdaValue(Q(source), "All", predicate, false, true);
        }

        [DispId(109)]
        public double AverageInt32(IQueryable source)
        {
            return (double)DynLinqUtils.TypedAggregate<int>(Q(source), "Average");
        }

        [DispId(110)]
        public double AverageInt32(IQueryable<object> source)
        {
            return (double)DynLinqUtils.TypedAggregate<int>(Q(source), "Average");
        }

        [DispId(111)]
        public object AverageInt32(IQueryable source, LambdaExpression selector)
        {
            return DynLinqUtils.Aggregate(Q(source), "Average", selector);
        }

        [DispId(112)]
        public object AverageInt32(IQueryable<object> source, LambdaExpression selector)
        {
            return DynLinqUtils.Aggregate(Q(source), "Average", selector);
        }

        [DispId(113)]
        public float AverageFloat(IQueryable source)
        {
            return (float)DynLinqUtils.TypedAggregate<float>(Q(source), "Average");
        }

        [DispId(114)]
        public float AverageFloat(IQueryable<object> source)
        {
            return (float)DynLinqUtils.TypedAggregate<float>(Q(source), "Average");
        }

        [DispId(115)]
        public object AverageFloat(IQueryable source, LambdaExpression selector)
        {
            return DynLinqUtils.Aggregate(Q(source), "Average", selector);
        }

        [DispId(116)]
        public object AverageFloat(IQueryable<object> source, LambdaExpression selector)
        {
            return DynLinqUtils.Aggregate(Q(source), "Average", selector);
        }

        [DispId(117)]
        public double AverageInt64(IQueryable source)
        {
            return (double)DynLinqUtils.TypedAggregate<long>(Q(source), "Average");
        }

        [DispId(118)]
        public double AverageInt64(IQueryable<object> source)
        {
            return (double)DynLinqUtils.TypedAggregate<long>(Q(source), "Average");
        }

        [DispId(119)]
        public object AverageInt64(IQueryable source, LambdaExpression selector)
        {
            return DynLinqUtils.Aggregate(Q(source), "Average", selector);
        }

        [DispId(120)]
        public object AverageInt64(IQueryable<object> source, LambdaExpression selector)
        {
            return DynLinqUtils.Aggregate(Q(source), "Average", selector);
        }

        [DispId(121)]
        public double AverageDouble(IQueryable source)
        {
            return (double)DynLinqUtils.TypedAggregate<double>(Q(source), "Average");
        }

        [DispId(122)]
        public double AverageDouble(IQueryable<object> source)
        {
            return (double)DynLinqUtils.TypedAggregate<double>(Q(source), "Average");
        }

        [DispId(123)]
        public object AverageDouble(IQueryable source, LambdaExpression selector)
        {
            return DynLinqUtils.Aggregate(Q(source), "Average", selector);
        }

        [DispId(124)]
        public object AverageDouble(IQueryable<object> source, LambdaExpression selector)
        {
            return DynLinqUtils.Aggregate(Q(source), "Average", selector);
        }

        [DispId(125)]
        public decimal AverageDecimal(IQueryable source)
        {
            return (decimal)DynLinqUtils.TypedAggregate<decimal>(Q(source), "Average");
        }

        [DispId(126)]
        public decimal AverageDecimal(IQueryable<object> source)
        {
            return (decimal)DynLinqUtils.TypedAggregate<decimal>(Q(source), "Average");
        }

        [DispId(127)]
        public object AverageDecimal(IQueryable source, LambdaExpression selector)
        {
            return DynLinqUtils.Aggregate(Q(source), "Average", selector);
        }

        [DispId(128)]
        public object AverageDecimal(IQueryable<object> source, LambdaExpression selector)
        {
            return DynLinqUtils.Aggregate(Q(source), "Average", selector);
        }

        [DispId(129)]
        public IQueryable Cast(IQueryable source, Type type)
        {
            return DynLinqUtils.CastOrOfType(Q(source), "Cast", type);
        }

        [DispId(130)]
        public IQueryable Cast(IQueryable<object> source, Type type)
        {
            return DynLinqUtils.CastOrOfType(Q(source), "Cast", type);
        }

        [DispId(131)]
        public bool Contains(IQueryable source, object item)
        {
            return DynLinqUtils.Contains(Q(source), ClrUtils.UnwrapObject(item));
        }

        [DispId(132)]
        public bool Contains(IQueryable<object> source, object item)
        {
            return DynLinqUtils.Contains(Q(source), ClrUtils.UnwrapObject(item));
        }

        [DispId(133)]
        public IQueryable DefaultIfEmpty(IQueryable source)
        {
            return DynLinqUtils.Sequence(Q(source), "DefaultIfEmpty");
        }

        [DispId(134)]
        public IQueryable DefaultIfEmpty(IQueryable<object> source)
        {
            return DynLinqUtils.Sequence(Q(source), "DefaultIfEmpty");
        }

        [DispId(135)]
        public IQueryable DefaultIfEmpty(IQueryable source, object defaultValue)
        {
            return DynLinqUtils.DefaultIfEmpty(Q(source), ClrUtils.UnwrapObject(defaultValue));
        }

        [DispId(136)]
        public IQueryable DefaultIfEmpty(IQueryable<object> source, object defaultValue)
        {
            return DynLinqUtils.DefaultIfEmpty(Q(source), ClrUtils.UnwrapObject(defaultValue));
        }

        [DispId(137)]
        public IQueryable Distinct(IQueryable source)
        {
            return DynLinqUtils.Sequence(Q(source), "Distinct");
        }

        [DispId(138)]
        public IQueryable Distinct(IQueryable<object> source)
        {
            return DynLinqUtils.Sequence(Q(source), "Distinct");
        }

        [DispId(139)]
        public object ElementAt(IQueryable source, int index)
        {
            return DynLinqUtils.ElementAt(Q(source), "ElementAt", index);
        }

        [DispId(140)]
        public ClrObject ElementAt_(IQueryable source, int index)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.ElementAt(Q(source), "ElementAt", index));
        }

        [DispId(141)]
        public object ElementAt(IQueryable<object> source, int index)
        {
            return DynLinqUtils.ElementAt(Q(source), "ElementAt", index);
        }

        [DispId(142)]
        public ClrObject ElementAt_(IQueryable<object> source, int index)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.ElementAt(Q(source), "ElementAt", index));
        }

        [DispId(143)]
        public object ElementAtOrDefault(IQueryable source, int index)
        {
            return DynLinqUtils.ElementAt(Q(source), "ElementAtOrDefault", index);
        }

        [DispId(144)]
        public ClrObject ElementAtOrDefault_(IQueryable source, int index)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.ElementAt(Q(source), "ElementAtOrDefault", index));
        }

        [DispId(145)]
        public object ElementAtOrDefault(IQueryable<object> source, int index)
        {
            return DynLinqUtils.ElementAt(Q(source), "ElementAtOrDefault", index);
        }

        [DispId(146)]
        public ClrObject ElementAtOrDefault_(IQueryable<object> source, int index)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.ElementAt(Q(source), "ElementAtOrDefault", index));
        }

        [DispId(147)]
        public IQueryable Intersect(IQueryable source1, IQueryable source2)
        {
            return (IQueryable)DynLinqUtils.TwoSequences(Q1(source1), Sequence2(source2), "Intersect", true);
        }

        [DispId(148)]
        public IQueryable Intersect(IQueryable<object> source1, IQueryable<object> source2)
        {
            return (IQueryable)DynLinqUtils.TwoSequences(Q1(source1), Sequence2(source2), "Intersect", true);
        }

        [DispId(149)]
        public IQueryable Intersect(IQueryable source1, IEnumerable source2)
        {
            return (IQueryable)DynLinqUtils.TwoSequences(Q1(source1), Sequence2(source2), "Intersect", true);
        }

        [DispId(150)]
        public IQueryable Intersect(IQueryable<object> source1, IEnumerable<object> source2)
        {
            return (IQueryable)DynLinqUtils.TwoSequences(Q1(source1), Sequence2(source2), "Intersect", true);
        }

        [DispId(151)]
        public object Max(IQueryable source)
        {
            return DynLinqUtils.Value(Q(source), "Max", true);
        }

        [DispId(152)]
        public ClrObject Max_(IQueryable source)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.Value(Q(source), "Max", true));
        }

        [DispId(153)]
        public object Max(IQueryable<object> source)
        {
            return DynLinqUtils.Value(Q(source), "Max", true);
        }

        [DispId(154)]
        public ClrObject Max_(IQueryable<object> source)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.Value(Q(source), "Max", true));
        }

        [DispId(155)]
        public object Max(IQueryable source, LambdaExpression selector)
        {
            return DynLinqUtils.LambdaValue(Q(source), "Max", selector, true, true);
        }

        [DispId(156)]
        public ClrObject Max_(IQueryable source, LambdaExpression selector)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.LambdaValue(Q(source), "Max", selector, true, true));
        }

        [DispId(157)]
        public object Max(IQueryable<object> source, LambdaExpression selector)
        {
            return DynLinqUtils.LambdaValue(Q(source), "Max", selector, true, true);
        }

        [DispId(158)]
        public ClrObject Max_(IQueryable<object> source, LambdaExpression selector)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.LambdaValue(Q(source), "Max", selector, true, true));
        }

        [DispId(159)]
        public object Min(IQueryable source)
        {
            return DynLinqUtils.Value(Q(source), "Min", true);
        }

        [DispId(160)]
        public ClrObject Min_(IQueryable source)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.Value(Q(source), "Min", true));
        }

        [DispId(161)]
        public object Min(IQueryable<object> source)
        {
            return DynLinqUtils.Value(Q(source), "Min", true);
        }

        [DispId(162)]
        public ClrObject Min_(IQueryable<object> source)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.Value(Q(source), "Min", true));
        }

        [DispId(163)]
        public object Min(IQueryable source, LambdaExpression selector)
        {
            return DynLinqUtils.LambdaValue(Q(source), "Min", selector, true, true);
        }

        [DispId(164)]
        public ClrObject Min_(IQueryable source, LambdaExpression selector)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.LambdaValue(Q(source), "Min", selector, true, true));
        }

        [DispId(165)]
        public object Min(IQueryable<object> source, LambdaExpression selector)
        {
            return DynLinqUtils.LambdaValue(Q(source), "Min", selector, true, true);
        }

        [DispId(166)]
        public ClrObject Min_(IQueryable<object> source, LambdaExpression selector)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.LambdaValue(Q(source), "Min", selector, true, true));
        }

        [DispId(167)]
        public IQueryable OfType(IQueryable source, Type type)
        {
            return DynLinqUtils.CastOrOfType(Q(source), "OfType", type);
        }

        [DispId(168)]
        public IQueryable OfType(IQueryable<object> source, Type type)
        {
            return DynLinqUtils.CastOrOfType(Q(source), "OfType", type);
        }

        [DispId(169)]
        public IQueryable Reverse(IQueryable source)
        {
            return DynLinqUtils.Sequence(Q(source), "Reverse");
        }

        [DispId(170)]
        public IQueryable Reverse(IQueryable<object> source)
        {
            return DynLinqUtils.Sequence(Q(source), "Reverse");
        }

        [DispId(171)]
        public bool SequenceEqual(IQueryable source1, IQueryable source2)
        {
            return (bool)DynLinqUtils.TwoSequences(Q1(source1), Sequence2(source2), "SequenceEqual", false);
        }

        [DispId(172)]
        public bool SequenceEqual(IQueryable<object> source1, IQueryable<object> source2)
        {
            return (bool)DynLinqUtils.TwoSequences(Q1(source1), Sequence2(source2), "SequenceEqual", false);
        }

        [DispId(173)]
        public bool SequenceEqual(IQueryable source1, IEnumerable source2)
        {
            return (bool)DynLinqUtils.TwoSequences(Q1(source1), Sequence2(source2), "SequenceEqual", false);
        }

        [DispId(174)]
        public bool SequenceEqual(IQueryable<object> source1, IEnumerable<object> source2)
        {
            return (bool)DynLinqUtils.TwoSequences(Q1(source1), Sequence2(source2), "SequenceEqual", false);
        }

        [DispId(175)]
        public object Single(IQueryable source)
        {
            return DynLinqUtils.Value(Q(source), "Single", true);
        }

        [DispId(176)]
        public ClrObject Single_(IQueryable source)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.Value(Q(source), "Single", true));
        }

        [DispId(177)]
        public object Single(IQueryable<object> source)
        {
            return DynLinqUtils.Value(Q(source), "Single", true);
        }

        [DispId(178)]
        public ClrObject Single_(IQueryable<object> source)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.Value(Q(source), "Single", true));
        }

        [DispId(179)]
        public object Single(IQueryable source, LambdaExpression predicate)
        {
            return DynLinqUtils.LambdaValue(Q(source), "Single", predicate, false, true);
        }

        [DispId(180)]
        public ClrObject Single_(IQueryable source, LambdaExpression predicate)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.LambdaValue(Q(source), "Single", predicate, false, true));
        }

        [DispId(181)]
        public object Single(IQueryable<object> source, LambdaExpression predicate)
        {
            return DynLinqUtils.LambdaValue(Q(source), "Single", predicate, false, true);
        }

        [DispId(182)]
        public ClrObject Single_(IQueryable<object> source, LambdaExpression predicate)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.LambdaValue(Q(source), "Single", predicate, false, true));
        }

        [DispId(183)]
        public object SingleOrDefault(IQueryable source)
        {
            return DynLinqUtils.Value(Q(source), "SingleOrDefault", true);
        }

        [DispId(184)]
        public ClrObject SingleOrDefault_(IQueryable source)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.Value(Q(source), "SingleOrDefault", true));
        }

        [DispId(185)]
        public object SingleOrDefault(IQueryable<object> source)
        {
            return DynLinqUtils.Value(Q(source), "SingleOrDefault", true);
        }

        [DispId(186)]
        public ClrObject SingleOrDefault_(IQueryable<object> source)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.Value(Q(source), "SingleOrDefault", true));
        }

        [DispId(187)]
        public object SingleOrDefault(IQueryable source, LambdaExpression predicate)
        {
            return DynLinqUtils.LambdaValue(Q(source), "SingleOrDefault", predicate, false, true);
        }

        [DispId(188)]
        public ClrObject SingleOrDefault_(IQueryable source, LambdaExpression predicate)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.LambdaValue(Q(source), "SingleOrDefault", predicate, false, true));
        }

        [DispId(189)]
        public object SingleOrDefault(IQueryable<object> source, LambdaExpression predicate)
        {
            return DynLinqUtils.LambdaValue(Q(source), "SingleOrDefault", predicate, false, true);
        }

        [DispId(190)]
        public ClrObject SingleOrDefault_(IQueryable<object> source, LambdaExpression predicate)
        {
            return ClrUtils.AsClrObject(DynLinqUtils.LambdaValue(Q(source), "SingleOrDefault", predicate, false, true));
        }

        [DispId(191)]
        public IQueryable SkipWhile(IQueryable source, LambdaExpression predicate)
        {
            return DynLinqUtils.SkipWhile(Q(source), predicate);
        }

        [DispId(192)]
        public IQueryable SkipWhile(IQueryable<object> source, LambdaExpression predicate)
        {
            return DynLinqUtils.SkipWhile(Q(source), predicate);
        }

        [DispId(193)]
        public int SumInt32(IQueryable source)
        {
            return (int)DynLinqUtils.TypedAggregate<int>(Q(source), "Sum");
        }

        [DispId(194)]
        public int SumInt32(IQueryable<object> source)
        {
            return (int)DynLinqUtils.TypedAggregate<int>(Q(source), "Sum");
        }

        [DispId(195)]
        public object SumInt32(IQueryable source, LambdaExpression selector)
        {
            return DynLinqUtils.Aggregate(Q(source), "Sum", selector);
        }

        [DispId(196)]
        public object SumInt32(IQueryable<object> source, LambdaExpression selector)
        {
            return DynLinqUtils.Aggregate(Q(source), "Sum", selector);
        }

        [DispId(197)]
        public float SumFloat(IQueryable source)
        {
            return (float)DynLinqUtils.TypedAggregate<float>(Q(source), "Sum");
        }

        [DispId(198)]
        public float SumFloat(IQueryable<object> source)
        {
            return (float)DynLinqUtils.TypedAggregate<float>(Q(source), "Sum");
        }

        [DispId(199)]
        public object SumFloat(IQueryable source, LambdaExpression selector)
        {
            return DynLinqUtils.Aggregate(Q(source), "Sum", selector);
        }

        [DispId(200)]
        public object SumFloat(IQueryable<object> source, LambdaExpression selector)
        {
            return DynLinqUtils.Aggregate(Q(source), "Sum", selector);
        }

        [DispId(201)]
        public long SumInt64(IQueryable source)
        {
            return (long)DynLinqUtils.TypedAggregate<long>(Q(source), "Sum");
        }

        [DispId(202)]
        public long SumInt64(IQueryable<object> source)
        {
            return (long)DynLinqUtils.TypedAggregate<long>(Q(source), "Sum");
        }

        [DispId(203)]
        public object SumInt64(IQueryable source, LambdaExpression selector)
        {
            return DynLinqUtils.Aggregate(Q(source), "Sum", selector);
        }

        [DispId(204)]
        public object SumInt64(IQueryable<object> source, LambdaExpression selector)
        {
            return DynLinqUtils.Aggregate(Q(source), "Sum", selector);
        }

        [DispId(205)]
        public double SumDouble(IQueryable source)
        {
            return (double)DynLinqUtils.TypedAggregate<double>(Q(source), "Sum");
        }

        [DispId(206)]
        public double SumDouble(IQueryable<object> source)
        {
            return (double)DynLinqUtils.TypedAggregate<double>(Q(source), "Sum");
        }

        [DispId(207)]
        public object SumDouble(IQueryable source, LambdaExpression selector)
        {
            return DynLinqUtils.Aggregate(Q(source), "Sum", selector);
        }

        [DispId(208)]
        public object SumDouble(IQueryable<object> source, LambdaExpression selector)
        {
            return DynLinqUtils.Aggregate(Q(source), "Sum", selector);
        }

        [DispId(209)]
        public decimal SumDecimal(IQueryable source)
        {
            return (decimal)DynLinqUtils.TypedAggregate<decimal>(Q(source), "Sum");
        }

        [DispId(210)]
        public decimal SumDecimal(IQueryable<object> source)
        {
            return (decimal)DynLinqUtils.TypedAggregate<decimal>(Q(source), "Sum");
        }

        [DispId(211)]
        public object SumDecimal(IQueryable source, LambdaExpression selector)
        {
            return DynLinqUtils.Aggregate(Q(source), "Sum", selector);
        }

        [DispId(212)]
        public object SumDecimal(IQueryable<object> source, LambdaExpression selector)
        {
            return DynLinqUtils.Aggregate(Q(source), "Sum", selector);
        }

        [DispId(213)]
        public IQueryable TakeWhile(IQueryable source, LambdaExpression predicate)
        {
            return DynLinqUtils.TakeWhile(Q(source), predicate);
        }

        [DispId(214)]
        public IQueryable TakeWhile(IQueryable<object> source, LambdaExpression predicate)
        {
            return DynLinqUtils.TakeWhile(Q(source), predicate);
        }

        [DispId(215)]
        public IQueryable Union(IQueryable source1, IQueryable source2)
        {
            return (IQueryable)DynLinqUtils.TwoSequences(Q1(source1), Sequence2(source2), "Union", true);
        }

        [DispId(216)]
        public IQueryable Union(IQueryable<object> source1, IQueryable<object> source2)
        {
            return (IQueryable)DynLinqUtils.TwoSequences(Q1(source1), Sequence2(source2), "Union", true);
        }

        [DispId(217)]
        public IQueryable Union(IQueryable source1, IEnumerable source2)
        {
            return (IQueryable)DynLinqUtils.TwoSequences(Q1(source1), Sequence2(source2), "Union", true);
        }

        [DispId(218)]
        public IQueryable Union(IQueryable<object> source1, IEnumerable<object> source2)
        {
            return (IQueryable)DynLinqUtils.TwoSequences(Q1(source1), Sequence2(source2), "Union", true);
        }

        [DispId(219)]
        public bool Contains(IQueryable source, ClrObject item)
        {
            return DynLinqUtils.Contains(Q(source), ClrUtils.UnwrapObject(item));
        }

        [DispId(220)]
        public bool Contains(IQueryable<object> source, ClrObject item)
        {
            return DynLinqUtils.Contains(Q(source), ClrUtils.UnwrapObject(item));
        }

        [DispId(221)]
        public IQueryable DefaultIfEmpty(IQueryable source, ClrObject defaultValue)
        {
            return DynLinqUtils.DefaultIfEmpty(Q(source), ClrUtils.UnwrapObject(defaultValue));
        }

        [DispId(222)]
        public IQueryable DefaultIfEmpty(IQueryable<object> source, ClrObject defaultValue)
        {
            return DynLinqUtils.DefaultIfEmpty(Q(source), ClrUtils.UnwrapObject(defaultValue));
        }

        private static IQueryable Q(object source)
        {
            return QueryProviderExtensions.AsQueryable(source);
        }

        private static IQueryable Q1(object source1)
        {
            if (source1 == null)
                throw new System.ArgumentNullException("source1");
            return QueryProviderExtensions.AsQueryable(source1);
        }

        private static IEnumerable Sequence2(object source2)
        {
            if (source2 == null)
                throw new System.ArgumentNullException("source2");
            return (IEnumerable)ClrUtils.UnwrapObject(source2);
        }

        private static object[] V(ObjectArray values)
        {
            return ClrDynamicExpression.ValuesOf(values);
        }

        private static object Unwrapped(object source)
        {
            return ClrUtils.UnwrapObject(source);
        }

        private static IEnumerable Enumerable(object source)
        {
            if (source == null)
                throw new System.ArgumentNullException("source");
            return (IEnumerable)ClrUtils.UnwrapObject(source);
        }

        private static IQueryProvider Provider(IQueryProvider provider)
        {
            if (provider == null)
                throw new System.ArgumentNullException("provider");
            return provider;
        }

        private static IQueryProvider Provider(IQueryable source)
        {
            if (source == null)
                throw new System.ArgumentNullException("source");
            return source.Provider;
        }
    }
}
