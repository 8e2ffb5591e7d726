using System.Collections;
using System.Collections.Generic;
using System.Linq;
using System.Linq.Expressions;
using System.Reflection;
using VURurOrodozi.DynamicLinq.Parser;

namespace VURurOrodozi.DynamicLinq.Common
{
    /// <summary>
    /// The builders behind the query operations: each builds a call of the operator of
    /// <see cref="Queryable"/> on the source's own expression and hands it to the source's provider,
    /// <c>CreateQuery</c> for a sequence and <c>Execute</c> for one value.
    /// </summary>
    internal static class DynLinqUtils
    {
        // ---- Parsing ---------------------------------------------------------------------------------

        internal static Expression Parse(System.Type resultType, string expression, object[] values,
                                         IEnumerable<System.Type> additionalAllowedTypes)
        {
            var parser = new ExpressionParser(null, expression, values, additionalAllowedTypes);
            return parser.Parse(resultType);
        }

        internal static LambdaExpression ParseLambda(System.Type itType, System.Type resultType, string expression,
                                                     object[] values, IEnumerable<System.Type> additionalAllowedTypes)
        {
            if (itType == null)
                throw new System.ArgumentNullException("itType");
            return ParseLambda(new[] { Expression.Parameter(itType, "") }, resultType, expression, values,
                               additionalAllowedTypes);
        }

        internal static LambdaExpression ParseLambda(ParameterExpression[] parameters, System.Type resultType,
                                                     string expression, object[] values,
                                                     IEnumerable<System.Type> additionalAllowedTypes)
        {
            var parser = new ExpressionParser(parameters, expression, values, additionalAllowedTypes);
            return Expression.Lambda(parser.Parse(resultType), parameters ?? new ParameterExpression[0]);
        }

        // ---- String forms ----------------------------------------------------------------------------

        internal static IQueryable Where(IQueryable source, string predicate, object[] values)
        {
            CheckSource(source);
            if (predicate == null)
                throw new System.ArgumentNullException("predicate");
            LambdaExpression lambda = ParseLambda(source.ElementType, typeof(bool), predicate, values, null);
            return CreateQuery(source, "Where", new[] { source.ElementType }, lambda);
        }

        internal static bool Any(IQueryable source, string predicate, object[] values)
        {
            return PredicateTest(source, "Any", predicate, values);
        }

        internal static bool All(IQueryable source, string predicate, object[] values)
        {
            return PredicateTest(source, "All", predicate, values);
        }

        private static bool PredicateTest(IQueryable source, string method, string predicate, object[] values)
        {
            CheckSource(source);
            if (predicate == null)
                throw new System.ArgumentNullException("predicate");
            LambdaExpression lambda = ParseLambda(source.ElementType, typeof(bool), predicate, values, null);
            return (bool)Execute(source, method, new[] { source.ElementType }, lambda);
        }

        internal static IQueryable Select(IQueryable source, string selector, object[] values)
        {
            CheckSource(source);
            if (selector == null)
                throw new System.ArgumentNullException("selector");
            LambdaExpression lambda = ParseLambda(source.ElementType, null, selector, values, null);
            return CreateQuery(source, "Select", new[] { source.ElementType, lambda.Body.Type }, lambda);
        }

        internal static IQueryable SelectMany(IQueryable source, string selector, object[] values)
        {
            CheckSource(source);
            if (selector == null)
                throw new System.ArgumentNullException("selector");
            LambdaExpression lambda = ParseLambda(source.ElementType, null, selector, values, null);
            return SelectMany(source, lambda);
        }

        internal static IQueryable OrderBy(IQueryable source, string ordering, object[] values)
        {
            CheckSource(source);
            if (ordering == null)
                throw new System.ArgumentNullException("ordering");
            ParameterExpression[] parameters = { Expression.Parameter(source.ElementType, "") };
            var parser = new ExpressionParser(parameters, ordering, values, null);
            Expression queryExpr = source.Expression;
            string methodAsc = "OrderBy";
            string methodDesc = "OrderByDescending";
            foreach (DynamicOrdering o in parser.ParseOrdering())
            {
                queryExpr = Expression.Call(typeof(Queryable), o.Ascending ? methodAsc : methodDesc,
                                            new[] { source.ElementType, o.Selector.Type }, queryExpr,
                                            Expression.Quote(Expression.Lambda(o.Selector, o.Parameter)));
                methodAsc = "ThenBy";
                methodDesc = "ThenByDescending";
            }
            return source.Provider.CreateQuery(queryExpr);
        }

        internal static IQueryable GroupBy(IQueryable source, string keySelector, string elementSelector, object[] values)
        {
            CheckSource(source);
            if (keySelector == null)
                throw new System.ArgumentNullException("keySelector");
            if (elementSelector == null)
                throw new System.ArgumentNullException("elementSelector");
            LambdaExpression keyLambda = ParseLambda(source.ElementType, null, keySelector, values, null);
            LambdaExpression elementLambda = ParseLambda(source.ElementType, null, elementSelector, values, null);
            return GroupBy(source, source.ElementType, keyLambda, elementLambda);
        }

        // ---- Lambda forms ----------------------------------------------------------------------------

        internal static IQueryable Where(IQueryable source, LambdaExpression predicate)
        {
            return LambdaQuery(source, "Where", predicate, false);
        }

        internal static IQueryable Select(IQueryable source, LambdaExpression selector)
        {
            return LambdaQuery(source, "Select", selector, true);
        }

        internal static IQueryable SelectMany(IQueryable source, LambdaExpression selector)
        {
            CheckSource(source);
            CheckLambda(selector, "selector");
            System.Type sourceType = source.Expression.Type;
            if (!sourceType.IsGenericType)
                throw new System.ArgumentException("The source expression should be a generic type.");
            System.Type itemType = EnumerableElementType(selector.Body.Type);
            if (itemType == null)
                throw new System.ArgumentException("The lamdba expression body should be a generic type.");
            System.Type sourceElement = sourceType.GetGenericArguments()[0];
            System.Type delegateType = typeof(System.Func<,>).MakeGenericType(
                sourceElement, typeof(IEnumerable<>).MakeGenericType(itemType));
            LambdaExpression rebuilt = Expression.Lambda(delegateType, selector.Body, selector.Parameters);
            return CreateQuery(source, "SelectMany", new[] { ElementType(source), itemType }, rebuilt);
        }

        // The element type of an enumerable body: the first generic argument, or an array's element type.
        private static System.Type EnumerableElementType(System.Type bodyType)
        {
            if (bodyType.IsArray)
                return bodyType.GetElementType();
            if (!bodyType.IsGenericType)
                return null;
            return bodyType.GetGenericArguments()[0];
        }

        internal static IOrderedQueryable OrderBy(IQueryable source, LambdaExpression keySelector, bool descending)
        {
            return (IOrderedQueryable)LambdaQuery(source, descending ? "OrderByDescending" : "OrderBy", keySelector, true);
        }

        internal static IOrderedQueryable ThenBy(IQueryable source, LambdaExpression keySelector, bool descending)
        {
            return (IOrderedQueryable)LambdaQuery(source, descending ? "ThenByDescending" : "ThenBy", keySelector, true);
        }

        internal static IQueryable SkipWhile(IQueryable source, LambdaExpression predicate)
        {
            return LambdaQuery(source, "SkipWhile", predicate, false);
        }

        internal static IQueryable TakeWhile(IQueryable source, LambdaExpression predicate)
        {
            return LambdaQuery(source, "TakeWhile", predicate, false);
        }

        internal static IQueryable GroupBy(IQueryable source, LambdaExpression keySelector,
                                           LambdaExpression elementSelector)
        {
            CheckSource(source);
            CheckLambda(keySelector, "keySelector");
            CheckLambda(elementSelector, "elementSelector");
            return GroupBy(source, source.ElementType, keySelector, elementSelector);
        }

        internal static IQueryable GroupBy(IQueryable source, LambdaExpression keySelector)
        {
            CheckSource(source);
            CheckLambda(keySelector, "keySelector");
            return CreateQuery(source, "GroupBy", new[] { source.ElementType, keySelector.Body.Type }, keySelector);
        }

        private static IQueryable GroupBy(IQueryable source, System.Type elementType, LambdaExpression keyLambda,
                                          LambdaExpression elementLambda)
        {
            return source.Provider.CreateQuery(Expression.Call(
                typeof(Queryable), "GroupBy", new[] { elementType, keyLambda.Body.Type, elementLambda.Body.Type },
                source.Expression, Expression.Quote(keyLambda), Expression.Quote(elementLambda)));
        }

        internal static object LambdaValue(IQueryable source, string method, LambdaExpression lambda, bool withBodyType,
                                           bool ruleElementType)
        {
            CheckSource(source);
            CheckLambda(lambda, withBodyType ? "selector" : "predicate");
            System.Type elementType = ruleElementType ? ElementType(source) : source.ElementType;
            System.Type[] typeArgs = withBodyType ? new[] { elementType, lambda.Body.Type } : new[] { elementType };
            return Execute(source, method, typeArgs, lambda);
        }

        // Sum and Average with a selector: the typed overload of the operator for the selector's result.
        internal static object Aggregate(IQueryable source, string method, LambdaExpression selector)
        {
            return LambdaValue(source, method, selector, false, true);
        }

        internal static object Aggregate(IQueryable source, LambdaExpression func)
        {
            CheckSource(source);
            CheckLambda(func, "func");
            return Execute(source, "Aggregate", new[] { ElementType(source) }, func);
        }

        internal static object Aggregate(IQueryable source, object seed, LambdaExpression func)
        {
            CheckSource(source);
            CheckLambda(func, "func");
            if (seed == null)
                throw new System.ArgumentNullException("seed");
            System.Type seedType = seed.GetType();
            return source.Provider.Execute(Expression.Call(
                typeof(Queryable), "Aggregate", new[] { ElementType(source), seedType }, source.Expression,
                Expression.Constant(seed, seedType), Expression.Quote(func)));
        }

        // ---- Forms without a lambda ----------------------------------------------------------------

        internal static object Value(IQueryable source, string method, bool ruleElementType)
        {
            CheckSource(source);
            System.Type elementType = ruleElementType ? ElementType(source) : source.ElementType;
            return source.Provider.Execute(Expression.Call(typeof(Queryable), method, new[] { elementType },
                                                           source.Expression));
        }

        internal static IQueryable Sequence(IQueryable source, string method)
        {
            CheckSource(source);
            return source.Provider.CreateQuery(Expression.Call(typeof(Queryable), method, new[] { source.ElementType },
                                                               source.Expression));
        }

        internal static IQueryable TakeOrSkip(IQueryable source, string method, int count)
        {
            CheckSource(source);
            return source.Provider.CreateQuery(Expression.Call(typeof(Queryable), method, new[] { source.ElementType },
                                                               source.Expression, Expression.Constant(count)));
        }

        internal static object ElementAt(IQueryable source, string method, int index)
        {
            CheckSource(source);
            return source.Provider.Execute(Expression.Call(typeof(Queryable), method, new[] { source.ElementType },
                                                           source.Expression, Expression.Constant(index)));
        }

        internal static bool Contains(IQueryable source, object item)
        {
            CheckSource(source);
            System.Type elementType = ElementType(source);
            return (bool)source.Provider.Execute(Expression.Call(typeof(Queryable), "Contains", new[] { elementType },
                                                                 source.Expression, ConstantOf(item, elementType)));
        }

        internal static IQueryable DefaultIfEmpty(IQueryable source, object defaultValue)
        {
            CheckSource(source);
            return source.Provider.CreateQuery(Expression.Call(typeof(Queryable), "DefaultIfEmpty",
                                                               new[] { source.ElementType }, source.Expression,
                                                               ConstantOf(defaultValue, source.ElementType)));
        }

        internal static object TwoSequences(IQueryable source1, IEnumerable source2, string method, bool isQuery)
        {
            if (source1 == null)
                throw new System.ArgumentNullException("source1");
            if (source2 == null)
                throw new System.ArgumentNullException("source2");
            System.Type elementType = source1.ElementType;
            System.Type enumerableType = typeof(IEnumerable<>).MakeGenericType(elementType);
            MethodCallExpression call = Expression.Call(typeof(Queryable), method, new[] { elementType },
                                                        source1.Expression, Expression.Constant(source2, enumerableType));
            return isQuery ? (object)source1.Provider.CreateQuery(call) : source1.Provider.Execute(call);
        }

        internal static IQueryable CastOrOfType(IQueryable source, string method, System.Type type)
        {
            CheckSource(source);
            if (type == null)
                throw new System.ArgumentNullException("type");
            MethodInfo generic = typeof(Queryable).GetMethod(method).MakeGenericMethod(type);
            return (IQueryable)InvokeStatic(generic, source);
        }

        // The platform's typed Sum or Average over a queryable of exactly that element type.
        internal static object TypedAggregate<T>(IQueryable source, string method)
        {
            CheckSource(source);
            var typed = (IQueryable<T>)source;
            MethodInfo operation = typeof(Queryable).GetMethod(method, new[] { typeof(IQueryable<T>) });
            return InvokeStatic(operation, typed);
        }

        internal static IQueryable AsQueryable(System.Type type, object source)
        {
            if (type == null)
                throw new System.ArgumentNullException("Generic Type (T)");
            MethodInfo method = typeof(Queryable).GetMethods()
                .First(m => m.Name == "AsQueryable" && m.IsGenericMethodDefinition)
                .MakeGenericMethod(type);
            return (IQueryable)InvokeStatic(method, source);
        }

        internal static IQueryable AsQueryable(IEnumerable source)
        {
            if (source == null)
                throw new System.ArgumentNullException("source");
            return Queryable.AsQueryable(source);
        }

        internal static IEnumerable AsEnumerable(System.Type type, object source)
        {
            if (type == null)
                throw new System.ArgumentNullException("Generic Type (T)");
            MethodInfo method = typeof(Enumerable).GetMethod("AsEnumerable").MakeGenericMethod(type);
            return (IEnumerable)InvokeStatic(method, source);
        }

        /// <summary>The element-type rule: past method calls over sequences of Object to the typed argument.</summary>
        internal static System.Type ElementType(IQueryable source)
        {
            CheckSource(source);
            System.Type elementType = source.ElementType;
            Expression expression = source.Expression;
            while (expression is MethodCallExpression && elementType == typeof(object))
            {
                var call = (MethodCallExpression)expression;
                if (call.Arguments.Count == 0)
                    break;
                expression = call.Arguments[0];
                System.Type[] args = expression.Type.GetGenericArguments();
                if (args.Length == 0)
                    break;
                elementType = args[0];
            }
            return elementType;
        }

        // ---- Helpers ----------------------------------------------------------------------------------

        // A value from a caller as a constant of the element type: automation brings numbers as the
        // types it carries (a 32-bit integer for an element of Int64), so a primitive of another type is
        // converted with the invariant culture; anything else must be of the element type already.
        private static ConstantExpression ConstantOf(object value, System.Type elementType)
        {
            if (value != null && !elementType.IsInstanceOfType(value) && value is System.IConvertible)
            {
                System.Type target = ExpressionParser.GetNonNullableType(elementType);
                if (target.IsEnum)
                    value = System.Enum.ToObject(target, value);
                else if (typeof(System.IConvertible).IsAssignableFrom(target))
                    value = System.Convert.ChangeType(value, target, System.Globalization.CultureInfo.InvariantCulture);
            }
            return Expression.Constant(value, elementType);
        }

        private static IQueryable LambdaQuery(IQueryable source, string method, LambdaExpression lambda, bool withBodyType)
        {
            CheckSource(source);
            CheckLambda(lambda, withBodyType ? "selector" : "predicate");
            System.Type elementType = ElementType(source);
            System.Type[] typeArgs = withBodyType ? new[] { elementType, lambda.Body.Type } : new[] { elementType };
            return CreateQuery(source, method, typeArgs, lambda);
        }

        private static IQueryable CreateQuery(IQueryable source, string method, System.Type[] typeArgs,
                                              LambdaExpression lambda)
        {
            return source.Provider.CreateQuery(Expression.Call(typeof(Queryable), method, typeArgs, source.Expression,
                                                               Expression.Quote(lambda)));
        }

        private static object Execute(IQueryable source, string method, System.Type[] typeArgs, LambdaExpression lambda)
        {
            return source.Provider.Execute(Expression.Call(typeof(Queryable), method, typeArgs, source.Expression,
                                                           Expression.Quote(lambda)));
        }

        private static object InvokeStatic(MethodInfo method, object argument)
        {
            try
            {
                return method.Invoke(null, new[] { argument });
            }
            catch (TargetInvocationException e)
            {
                if (e.InnerException != null)
                    throw e.InnerException;
                throw;
            }
        }

        private static void CheckSource(IQueryable source)
        {
            if (source == null)
                throw new System.ArgumentNullException("source");
        }

        private static void CheckLambda(LambdaExpression lambda, string name)
        {
            if (lambda == null)
                throw new System.ArgumentNullException(name);
        }
    }
}
